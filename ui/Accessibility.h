// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <functional>

class QAbstractButton;
class QAccessibleInterface;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QWidget;

// What screen readers are told of the game's own kinds of controls, beyond what Qt tells of its
// widgets. (The board and the sound switch describe themselves.)

// Puts iface in the place of whatever interface its object had.
void replaceInterface(QAccessibleInterface* iface);

// A counter's value, read with its caption and, given an owner, whose counter it is: "Züge: 3",
// "Rot, Gefunden: 2". The caption itself is left out of a review of the screen, which would
// otherwise read it twice. The owner's name is read where it stands when a screen reader asks.
void readAsCounter(QLabel* value, QLabel* caption, const QString* owner = nullptr);

// Buttons that are the options of one choice, read as radio buttons whatever they look like; a
// label, if given, names the choice for each of them ("Das Spiel soll beginnen"), in place of the
// frame that they lie in. The choice's name is not repeated as the focus goes from one option to
// another.
void readAsOptions(const QList<QAbstractButton*>& options, const QLabel* label = nullptr);

// Options of one choice, as readAsOptions, that a screen reader finds as a group of their own
// inside their frame, named by the label beside them: the name is read as the focus comes to the
// group. Their frame must be read by readAsFrameOfChoices, called before its title is set (a
// screen reader told of the title by the frame's earlier reader would find it gone).
void readAsChoice(const QList<QAbstractButton*>& options, const QLabel* label);
void readAsFrameOfChoices(QGroupBox* frame);

// A name box that a screen reader reads whole, also when Tab brings it there.
void readWhole(QLineEdit* box);

// A name box that answers a key past its limit of characters: a screen reader reads the box again
// with the reason.
void answerWhenFull(QLineEdit* box, int limit);

// A container whose hidden children a screen reader does not see. A screen reader that has once
// looked at a hidden control keeps it as invisible after it is shown: Qt tells it that the control
// now shows, not that it is visible, and a review of the screen then leaves the control out.
void leaveOutHiddenChildren(QWidget* container);

// Return and the keypad's Enter press a button that has the keyboard focus, as Space does. Qt
// does so only in dialogs.
void pressOnEnter(QAbstractButton* button);

// A push button read as one, whose description comes from description while that gives any text,
// and is its tooltip otherwise: the welcome on START before the first game. descriptionChanged()
// tells a screen reader that keeps a copy of the description (Orca 48) of the new one, once the
// widget no longer has the focus.
void describeButton(QAbstractButton* button, std::function<QString()> description);
void descriptionChanged(QWidget* widget);

// A time as the clock shows it ("01:05:6", minutes, seconds and tenths) in words: "1 Minute 5,6
// Sekunden". A text of another form comes back as it is.
QString spokenTime(const QString& clockText);

// A line of a TOP TEN list ("029  03:23:3  14.12.26  Ada") in words with its place: "Platz 4: 29
// Züge, 3 Minuten 23,3 Sekunden, 14.12.26, Ada". A line of another form keeps its text.
QString topTenLineInWords(int place, const QString& line);

// A widget that a screen reader finds as the window's status bar, through its own command for it,
// and reads as the status in words that text gives when asked. It draws nothing, takes no input
// and is never a stop on Tab. statusChanged() tells a screen reader that keeps a copy of the name
// (Orca 48) of the new status.
QWidget* makeStatusBar(QWidget* parent, std::function<QString()> text);
void statusChanged(QWidget* statusBar);

// The entries of a menu read with their shortcuts, as a screen reader reads an accelerator
// ("Leicht ( 18 Bildpaare) Strg+F1"). Call once the menu holds its entries.
void readShortcuts(QMenu* menu);

// F10 opens the window's menu bar as a tap of Alt does, as on most desktops; F10 again, or Escape,
// closes it.
void openMenuBarWithF10(QWidget* window);

// Alt reaches the menu bar once for each press. While a screen reader listens, Qt hands it every
// key first and then delivers the key again, and the menu bar takes the press delivered again for
// one more: Alt alone opens the menu and closes it again at once, and Alt+S or Alt+E, having
// pressed START or ENDE, moves the focus to the menu's first entry, which the screen reader then
// announces.
class AltPressGuard : public QObject {
public:
    // Watches the whole application.
    explicit AltPressGuard(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
