// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FocusRing.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// Fills the band between two nested rectangles.
void fillBand(QPainter& painter, const QRect& outer, int width, const QColor& colour)
{
    // The state is saved and restored around the clip, so the clip of one band never limits the
    // next call's fill.
    painter.save();
    // The clip is the outer rectangle minus itself shrunk by width on every side, so the fill
    // covers only the band: an outer 16×16 box with width 2 leaves a 12×12 hole.
    painter.setClipRegion(
        QRegion(outer).subtracted(QRegion(outer.adjusted(width, width, -width, -width))));
    painter.fillRect(outer, colour);
    painter.restore();
}

} // namespace

FocusRing::FocusRing(QWidget* owner, QWidget* parent)
    : QFocusFrame(parent)
    , owner_(owner)
{
    setObjectName(u"focusRing"_s);
    // Stacking is only possible between siblings; when the owner is itself the parent, the ring is
    // simply a child beneath whatever is made after it.
    if (owner->parentWidget() == parent)
        stackUnder(owner);
    hide();
    // Any change of focus in the application rechecks visibility, so the ring appears and
    // disappears as the owner gains or loses the focus.
    connect(qApp, &QApplication::focusChanged, this, &FocusRing::refresh);
    // Which input the player last used in the owner's window: keys show the ring, a click hides it.
    qApp->installEventFilter(this);
}

void FocusRing::frame(const QRect& place)
{
    place_ = place;
    refresh();
}

void FocusRing::refresh()
{
    // The ring grows the place by width (3) on each side: a 70×90 place gives a 76×96 ring, whose
    // band lies wholly outside the place.
    setGeometry(place_.adjusted(-width, -width, width, width));
    // All three conditions are needed; an empty place hides the ring even while keys are in use.
    setVisible(keyboardInUse_ && owner_->hasFocus() && !place_.isEmpty());
}

void FocusRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The dark band takes the outer 2 pixels; the light band takes the next 1 pixel inward, next
    // to the framed place.
    fillBand(painter, rect(), darkWidth, dark);
    fillBand(painter, rect().adjusted(darkWidth, darkWidth, -darkWidth, -darkWidth), lightWidth,
             light);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Only a key press or a mouse press in the owner's window that changes the last-used input
    // refreshes the ring. Every event is still passed on.
    if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == owner_->window()
            && keyboardInUse_ != (type == QEvent::KeyPress)) {
            keyboardInUse_ = type == QEvent::KeyPress;
            refresh();
        }
    }
    return QFocusFrame::eventFilter(watched, event);
}
