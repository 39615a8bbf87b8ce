#pragma once

#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>

// One card place of the board: shows the picture it is given, stretched to its own size, and
// reports clicks with its card index. It holds the picture object itself (shared, not copied), so
// the picture's cacheKey tells which picture a card shows.
class CardImage : public QWidget {
    Q_OBJECT
public:
    CardImage(int index, QWidget* parent = nullptr);

    int index() const { return index_; }
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

signals:
    void clicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The second press of a double click is no click of its own: it must not turn a miss back
    // before the player has seen it.
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }

private:
    int index_;
    QPixmap picture_;
};
