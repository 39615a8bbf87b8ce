// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

// One card place of the board: an image that stretches the picture it is given to its own size
// and reports clicks with its card index. It holds the picture object itself (shared, not
// copied), so the picture's cacheKey tells which picture a card shows.
class CardImage : public QLabel {
    Q_OBJECT
public:
    CardImage(int index, QWidget* parent = nullptr);

    int index() const { return index_; }
    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return pixmap(); }

Q_SIGNALS:
    void clicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int index_;
};
