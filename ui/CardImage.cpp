// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/CardImage.h"

#include <QPainter>

using namespace Qt::StringLiterals;

CardImage::CardImage(int index, QWidget* parent)
    : QLabel(parent)
    , index_(index)
{
    setObjectName(u"card%1"_s.arg(index));
    setProperty("index", index);
}

void CardImage::setPicture(const QPixmap& picture)
{
    if (pixmap().cacheKey() != picture.cacheKey())
        setPixmap(picture);
}

void CardImage::paintEvent(QPaintEvent*)
{
    // Drawn stretched straight from the shared picture: no scaled copy is made or kept.
    const QPixmap picture = pixmap();
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture);
}
