// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What the windows show: captions, labels, buttons, tooltips and menu entries, window by window.
// The TOP TEN window's words are in TopTenTexts, the message boxes' in MessageTexts, and what only
// a screen reader hears in SpokenTexts.
namespace texts {

// The game's name: the main window's caption before a game, the heading of the setup dialog and
// the caption of the About and farewell windows.
QString gameTitle();

// The main window.
QString singlePlayerPlays(const QString& name, int pairs); // caption: "Ada spielt 18 Bildpaare"
QString twoPlayersPlay(const QString& name1, const QString& name2, int pairs);
QString welcome(); // over the start-up mosaic, four paragraphs
QString movesCaption();
QString pairsFoundCaption();
QString timeCaption();
QString foundCaption(); // a player's pairs in the two-player panel
QString player(int number);
QString startButton();
QString startTip();
QString turnBackButton();
QString turnBackAndSwitchButton(); // two players: the turn passes with the miss
QString turnBackTip();
QString endButton();
QString endTip();
QString switchSoundOffTip(); // the loudspeaker's tooltip while the sound is on
QString switchSoundOnTip();

// The main window's menu.
QString setupEntry();
QString topTenMenu();
QString easyListEntry();
QString mediumListEntry();
QString hardListEntry();
QString helpMenu();
QString helpEntry();
QString aboutEntry();

// The setup dialog.
QString setupCaption();
QString singlePlayer(); // the mode button and the single player's frame
QString twoPlayers();   // the mode button
QString levelFrame();
QString levelTip();
QString easyOption(); // the level options: their runs of blanks line up the colons
QString mediumOption();
QString hardOption();
QString nameLabel();
QString nameTip();
QString nameHint(int letters);
QString twoPlayerFrame();
QString playerNameLabel(int number);
QString namesHint(int letters);
QString starterLabel();
QString confirmButton();
QString cancelButton();
QString cancelTip();

// The two-player result, About and farewell windows.
QString resultCaption();
QString okButton();
QString credit();
QString farewell();
QString moreInfo(); // above "Klick hier"
QString homePageNote();
QString byeButton();
QString infoButton();

} // namespace texts
