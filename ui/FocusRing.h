// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFocusFrame>

// The keyboard cursor's frame: a band around a place, drawn only while its owner holds the keyboard
// focus and the player works the window with the keys. A click anywhere in the window puts it
// away again, so someone who plays with the mouse never sees it.
//
// The band lies wholly outside the framed place and under it, so it can never cover a picture, and
// is two-toned: a light line next to the place and a dark one outside. One of the two stands out
// from any colour beside it, light card edge or dark, pale background or deep.
//
// Being a focus frame, it stays out of the accessibility tree of its parent.
class FocusRing : public QFocusFrame {
    Q_OBJECT
public:
    static constexpr int lightWidth = 1;
    static constexpr int darkWidth = 2;
    static constexpr int width = lightWidth + darkWidth; // fits the 3 px between two card columns
    static inline const QColor light{255, 255, 255};
    static inline const QColor dark{0, 0, 0};

    // The ring shows the focus of owner and is drawn on parent, below owner where they are
    // siblings.
    FocusRing(QWidget* owner, QWidget* parent);

    // The place to frame, in the parent's coordinates.
    void frame(const QRect& place);
    bool keyboardInUse() const { return keyboardInUse_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    QWidget* owner_;
    QRect place_;
    bool keyboardInUse_ = false;
};
