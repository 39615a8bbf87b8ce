// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/WindowPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {
// The frame as the window system knows it now; nothing before the window was first framed. (The
// widget's own frameGeometry() may still hold an older frame.)
QMargins knownFrame(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

const QWidget* ownerOf(const QWidget* window)
{
    return window->parentWidget() ? window->parentWidget()->window() : nullptr;
}
} // namespace

WindowPlacement::WindowPlacement(QWidget* window, Anchor anchor)
    : QObject(window)
    , window_(window)
    , anchor_(anchor)
{}

void WindowPlacement::place()
{
    const QWidget* owner = ownerOf(window_);
    around_ = anchor_ == Anchor::Owner && owner ? owner->geometry().marginsAdded(knownFrame(owner))
                                                : window_->screen()->availableGeometry();
    // A dialog's frame is most often like its owner's: then the first place is already right.
    QMargins guess = knownFrame(window_);
    if (guess.isNull() && owner)
        guess = knownFrame(owner);
    placeFrame(guess);
    correcting_ = true;
    if (QWindow* handle = window_->windowHandle()) {
        handle->removeEventFilter(this);
        handle->installEventFilter(this);
    }
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    auto* handle = static_cast<QWindow*>(watched);
    switch (event->type()) {
    case QEvent::Expose:
    case QEvent::Move:
        // The manager sets the frame's sizes before it maps the window; once mapped, they are
        // known (X11: _NET_FRAME_EXTENTS).
        if (correcting_ && handle->isExposed()) {
            const QMargins frame = handle->frameMargins();
            if (!frame.isNull()) {
                correcting_ = false;
                placeFrame(frame);
            }
        }
        break;
    case QEvent::Hide: correcting_ = false; break;
    default: break;
    }
    return false;
}

void WindowPlacement::placeFrame(QMargins frame)
{
    QRect outer(QPoint(), window_->size().grownBy(frame));
    outer.moveCenter(around_.center());
    // Kept on the screen where it fits, the title bar above all.
    const QRect screen = window_->screen()->availableGeometry();
    outer.moveLeft(std::max(screen.left(),
                            std::min(outer.left(), screen.x() + screen.width() - outer.width())));
    outer.moveTop(std::max(screen.top(),
                           std::min(outer.top(), screen.y() + screen.height() - outer.height())));
    const QPoint client = outer.topLeft() + QPoint(frame.left(), frame.top());
    if (window_->geometry().topLeft() != client)
        window_->setGeometry(QRect(client, window_->size()));
}
