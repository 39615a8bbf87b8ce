// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/Tiling.h"

#include "pictures/PictureStore.h"

#include <QPainter>
#include <QWidget>

QList<QPoint> tileOrigins(QSize client, QSize tile)
{
    QList<QPoint> origins;
    if (tile.width() <= 0 || tile.height() <= 0)
        return origins; // an empty tile would never advance
    for (int x = 0; x <= client.width(); x += tile.width())
        for (int y = 0; y <= client.height(); y += tile.height())
            origins.append(QPoint(x, y));
    return origins;
}

void tileBackground(QWidget* window, QPainter& painter, const PictureStore& pictures)
{
    const QPixmap& tile = pictures.backgroundTile;
    // The step is the tile's size in the window's own pixels, whatever the screen's scale.
    const QSize step = tile.deviceIndependentSize().toSize();
    for (const QPoint& origin : tileOrigins(window->size(), step))
        painter.drawPixmap(origin, tile);
}
