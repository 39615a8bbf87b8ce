// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ComputerStrength.h"

using namespace Qt::StringLiterals;

// Tuned with bench/computer_strength against simulated persons (see the README).
const ComputerStrength& ComputerStrength::easy()
{
    // Fields in order: name, noteChance, forgetChance, capacity, overlookChance. Easy notes a card
    // with chance 0.5, forgets 1 in 100 per move, holds 20 cards and overlooks 1 in 10.
    static const ComputerStrength strength{u"leicht"_s, 0.5f, 0.01f, 20, 0.1f};
    return strength;
}

const ComputerStrength& ComputerStrength::medium()
{
    // Each static is built on the first call, so the returned reference stays valid for the whole
    // run.
    static const ComputerStrength strength{u"mittel"_s, 0.65f, 0.005f, 30, 0.05f};
    return strength;
}

const ComputerStrength& ComputerStrength::hard()
{
    static const ComputerStrength strength{u"schwer"_s, 0.95f, 0.002f, 40, 0.02f};
    return strength;
}

const ComputerStrength* ComputerStrength::forName(QStringView name)
{
    // Names compare exactly: "leicht" finds easy(), any other spelling gives nullptr.
    for (const ComputerStrength* strength : {&easy(), &medium(), &hard()})
        if (strength->name == name)
            return strength;
    return nullptr;
}
