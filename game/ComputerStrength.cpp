// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ComputerStrength.h"

using namespace Qt::StringLiterals;

// Tuned with bench/computer_strength against simulated persons (see the README).
const ComputerStrength& ComputerStrength::easy()
{
    static const ComputerStrength strength{u"leicht"_s, 0.5f, 0.25f, 6, 0.3f};
    return strength;
}

const ComputerStrength& ComputerStrength::medium()
{
    static const ComputerStrength strength{u"mittel"_s, 0.7f, 0.1f, 12, 0.1f};
    return strength;
}

const ComputerStrength& ComputerStrength::hard()
{
    static const ComputerStrength strength{u"schwer"_s, 0.9f, 0.03f, 24, 0.03f};
    return strength;
}

const ComputerStrength* ComputerStrength::forName(QStringView name)
{
    for (const ComputerStrength* strength : {&easy(), &medium(), &hard()})
        if (strength->name == name)
            return strength;
    return nullptr;
}
