// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

// Centres a top-level window as the player sees it: by its frame, the title bar and borders that
// the window manager draws around it, over its owner's frame or on the screen's free area.
//
// The manager adds the frame only when it maps the window, so a showing places the window by the
// frame it had before, or else by its owner's, and corrects the place once, as soon as the window
// is on the screen and its real frame is known. Without a window manager (and offscreen) the frame
// is the window itself and nothing is corrected. Where the window system decides the places itself
// (Wayland), the place asked for is ignored and nothing else happens.
class WindowPlacement final : public QObject {
public:
    enum class Anchor { Owner, Screen };

    // Belongs to the window. Over its owner: the top-level window of its parent widget, or the
    // screen when it has none.
    WindowPlacement(QWidget* window, Anchor anchor);
    void setAnchor(Anchor anchor) { anchor_ = anchor; }

    // Places the window for a showing. Called from its showEvent, once its size is final.
    void place();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeFrame(QMargins frame);

    QWidget* window_;
    Anchor anchor_;
    QRect around_;            // what the frame is centred on, taken at the showing
    bool correcting_ = false; // until the window's real frame is known
};
