// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>

class SoundPlayer;

// Every moment the game sounds a cue. The same file can sound at several moments, each with its
// own rule for the loudspeaker switch: the applause of a two-player game's end follows the switch,
// the applause of the result window that opens just after it does not, as it belongs to the award.
enum class Cue {
    cardTurned,   // a face-down card turned up
    pairFound,    // the second card of a pair turned up
    twoPlayerEnd, // the last pair of a two-player game found
    award,        // the two-player result window opens
    resultSaved,  // a single player's result written into the level's TOP TEN list
    topTenBanner, // the TOP TEN window opens with its congratulation
};

struct CueInfo {
    Cue cue;
    const char16_t* file; // the bare name of the WAV file: FILE.WAV in the cue folder
    bool switchable;      // the loudspeaker switch silences it
};

// clang-format off
inline constexpr std::array<CueInfo, 6> cueTable{{
    // cue                 file         switchable
    {Cue::cardTurned,      u"pop",      true},
    {Cue::pairFound,       u"yeah",     true},
    {Cue::twoPlayerEnd,    u"applause", true},
    {Cue::award,           u"applause", false},
    {Cue::resultSaved,     u"checker",  false},
    {Cue::topTenBanner,    u"applause", true},
}};
// clang-format on

constexpr const CueInfo& cueInfo(Cue cue)
{
    return cueTable[static_cast<std::size_t>(cue)];
}

constexpr bool tableInEnumOrder()
{
    for (std::size_t i = 0; i < cueTable.size(); ++i)
        if (static_cast<std::size_t>(cueTable[i].cue) != i)
            return false;
    return true;
}
static_assert(tableInEnumOrder(), "cueInfo() looks a cue up by its number");

// What a sound player is asked to play for the cue: the bare file name, which the player finds in
// its cue folder.
QString cueRequest(Cue cue);

// Plays the cue as the table says: through switched, the player behind the loudspeaker switch, or
// straight to direct, which sounds whatever the switch says.
void playCue(Cue cue, SoundPlayer& switched, SoundPlayer& direct);

// Every cue file once, in the table's order: what to load ahead of the first cue.
QStringList cueFiles();
