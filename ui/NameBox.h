// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLineEdit;

// The setup dialog's name boxes as a screen reader reads them.

// A name box that a screen reader reads whole, also when Tab brings it there.
void readWhole(QLineEdit* box);

// A name box that answers a key past its limit of characters: a screen reader reads the box again
// with the reason.
void answerWhenFull(QLineEdit* box, int limit);
