// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPoint>
#include <QSize>

class QPainter;
class QWidget;
class PictureStore;

// Top-left corners of the background tiles for a client area: column by column from the left,
// each column from the top down, with inclusive bounds (x <= width, y <= height) and the tile's
// own size as the step.
QList<QPoint> tileOrigins(QSize client, QSize tile);

// Paints the background tile, unscaled, at every origin over the window's client area. Called from
// the window's paintEvent, so a window that is covered and uncovered keeps its background.
void tileBackground(QWidget* window, QPainter& painter, const PictureStore& pictures);
