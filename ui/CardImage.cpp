#include "ui/CardImage.h"

#include <QMouseEvent>
#include <QPainter>

CardImage::CardImage(int index, QWidget* parent)
    : QWidget(parent)
    , index_(index)
{
    setObjectName(u"imgB_%1"_qs.arg(index));
    setProperty("index", index);
}

void CardImage::setPicture(const QPixmap& picture)
{
    if (picture_.cacheKey() == picture.cacheKey())
        return;
    picture_ = picture;
    update();
}

void CardImage::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture_);
}

void CardImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked(index_);
}
