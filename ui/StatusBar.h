// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

class QWidget;

// A widget that a screen reader finds as the window's status bar, through its own command for it,
// and reads as the status in words that text gives when asked. It draws nothing, takes no input
// and is never a stop on Tab. statusChanged() tells a screen reader that keeps a copy of the name
// (Orca 48) of the new status.
QWidget* makeStatusBar(QWidget* parent, std::function<QString()> text);
void statusChanged(QWidget* statusBar);
