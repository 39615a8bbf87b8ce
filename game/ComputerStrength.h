// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

// How well the computer remembers the cards it has seen: a set of chances its memory follows
// (see ComputerMemory). Three strengths are offered, named as on the command line.
struct ComputerStrength {
    QString name;
    // A card turned face up, by either player, is noted with this chance; a card seen again that
    // was not noted gets another chance.
    float noteChance = 1;
    // After every move each noted card is forgotten with this chance.
    float forgetChance = 0;
    // At most this many cards are noted at once; noting one more forgets the one noted longest ago.
    int capacity = 84;
    // A pair it knows, or the match it knows for its first card, is overlooked with this chance.
    float overlookChance = 0;

    static const ComputerStrength& easy();   // "leicht"
    static const ComputerStrength& medium(); // "mittel", the default
    static const ComputerStrength& hard();   // "schwer"
    // The strength of a name; nullptr for a name that is none.
    static const ComputerStrength* forName(QStringView name);
};
