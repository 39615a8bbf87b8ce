// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QPixmap>

// One card place of the board: an image that stretches the picture it is given to its own size.
// The board takes its clicks. It holds the picture object itself (shared, not copied), so the
// picture's cacheKey tells which picture a card shows.
class CardImage : public QLabel {
    Q_OBJECT
public:
    CardImage(int index, QWidget* parent = nullptr);

    int index() const { return index_; }
    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return pixmap(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int index_;
};
