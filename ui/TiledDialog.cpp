// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/TiledDialog.h"

#include "pictures/Tiling.h"
#include "platform/WindowPlacement.h"
#include "ui/texts/SpokenTexts.h"

#include <QIcon>
#include <QPainter>
#include <QShowEvent>

TiledDialog::TiledDialog(const char* objectName, const QString& caption, QSize clientSize,
                         const PictureStore& pictures, QWidget* parent, QColor base)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::MSWindowsFixedSizeDialogHint)
    , pictures_(pictures)
    , placement_(new WindowPlacement(this, WindowPlacement::Anchor::Owner))
    , base_(base)
{
    setObjectName(QString::fromUtf8(objectName));
    setWindowTitle(caption);
    setFixedSize(clientSize);
    // None of its own, and none taken over from the owner: a dialog with an icon sets it.
    setWindowIcon(QIcon());
}

void TiledDialog::showEvent(QShowEvent* event)
{
    // News is told only on a show the program asks for, not one the window system sends, and
    // std::exchange empties it so it is told just once.
    if (!news_.isEmpty() && !event->spontaneous()) {
        // Without an accessible name of its own, the simplified window title is the name the news
        // goes in front of.
        const QString name =
            accessibleName().isEmpty() ? windowTitle().simplified() : accessibleName();
        setAccessibleName(texts::newsFirst(std::exchange(news_, {}), name));
    }
    QDialog::showEvent(event);
    // Placement follows the base showEvent and is skipped for spontaneous shows.
    if (!event->spontaneous())
        placement_->place();
}

void TiledDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The default QColor is invalid, so without a base colour only the tile is painted.
    if (base_.isValid())
        painter.fillRect(rect(), base_);
    tileBackground(this, painter, pictures_);
}
