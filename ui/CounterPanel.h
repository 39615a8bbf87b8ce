// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QColor;
class QFont;
class QFontMetrics;
class QLabel;

// The main window's panels of counters (moves, pairs, time; each player's in the two-player
// panel), and how a screen reader reads a counter.

// A panel holding counters: an area in the panel colour inside a thin border at its very edge,
// clear of every control it holds. It draws no caption, which would run through its controls.
// Made hidden.
class CounterPanel final : public QWidget {
public:
    CounterPanel(QWidget* parent, const char* name, QRect geometry);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A label that takes the size of its text, at least the designed box, so nothing is cut off.
QLabel* makeCounter(QWidget* parent, const char* name, const QString& text, QRect geometry,
                    const QFont& font, const QColor& colour, bool sizeToText);

// Wide enough for every time the clock shows, in any face: the start text "00:00:00", the longest,
// written with the face's widest digit.
int clockWidth(const QFontMetrics& metrics);

// A counter's value, read with its caption and, given an owner, whose counter it is: "Züge: 3",
// "Rot, Gefunden: 2". The caption itself is left out of a review of the screen, which would
// otherwise read it twice. The owner's name is read where it stands when a screen reader asks.
void readAsCounter(QLabel* value, QLabel* caption, const QString* owner = nullptr);
