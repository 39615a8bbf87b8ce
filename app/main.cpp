// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/GameApp.h"

int main(int argc, char* argv[])
{
    return runParilo(argc, argv);
}
