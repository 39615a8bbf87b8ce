// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/CardImage.h"

#include <QPainter>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {
// The card that took the last press of the left button.
QPointer<CardImage> lastPressed;
} // namespace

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

void CardImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    lastPressed = this;
    Q_EMIT clicked(index_);
}

// Qt turns a quick second press into a double click wherever it lands, and the cards lie only a
// few pixels apart. On the card that took the first press it is swallowed, so that it cannot turn
// a miss back before the player has seen it; on any other card it is a click of its own.
void CardImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (lastPressed == this)
        event->accept();
    else
        mousePressEvent(event);
}
