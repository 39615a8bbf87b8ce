// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/SoundSwitch.h"

#include "ui/Accessibility.h"
#include "ui/FocusRing.h"

#include <QAccessible>
#include <QKeyEvent>

SoundSwitch::SoundSwitch(QWidget* parent)
    : QLabel(parent)
{
    installAccessibleInterfaces();
    setFocusPolicy(Qt::TabFocus);
    ring_ = new FocusRing(this, parent);
}

void SoundSwitch::showState(bool on, const QPixmap& picture, const QString& toolTip)
{
    setPixmap(picture);
    setToolTip(toolTip);
    if (on == on_)
        return;
    on_ = on;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent stateEvent(this, changed);
    QAccessible::updateAccessibility(&stateEvent);
    QAccessibleEvent nameEvent(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameEvent);
}

void SoundSwitch::mousePressEvent(QMouseEvent*)
{
    press();
}

void SoundSwitch::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        press();
    else
        QLabel::keyPressEvent(event);
}

void SoundSwitch::moveEvent(QMoveEvent* event)
{
    QLabel::moveEvent(event);
    ring_->frame(geometry());
}

void SoundSwitch::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    ring_->frame(geometry());
}
