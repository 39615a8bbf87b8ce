// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QAccessibleInterface;
class QWidget;

// What the game's accessible interfaces share. Each widget's own interface lies beside the widget.

// Puts iface in the place of whatever interface its object had.
void replaceInterface(QAccessibleInterface* iface);

// A button's caption without its access key marks: "R&&B" reads "R&B".
QString withoutAccessKey(const QString& caption);

// A container whose hidden children a screen reader does not see. A screen reader that has once
// looked at a hidden control keeps it as invisible after it is shown: Qt tells it that the control
// now shows, not that it is visible, and a review of the screen then leaves the control out.
void leaveOutHiddenChildren(QWidget* container);
