// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/SoundSwitch.h"

#include "ui/FocusRing.h"
#include "ui/texts/SpokenTexts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace {

// The loudspeaker: a toggle named "Ton", checked while the sound cues are on. Qt gives its own
// toggle buttons the role of a check box, and so does this. Its name and description stay the same
// whatever the state: a screen reader tells the state itself, and fails on a renamed object.
class SwitchInterface final : public QAccessibleWidget {
public:
    explicit SwitchInterface(SoundSwitch* soundSwitch)
        : QAccessibleWidget(soundSwitch, QAccessible::CheckBox)
    {}

    SoundSwitch* soundSwitch() const { return static_cast<SoundSwitch*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return texts::soundSwitch();
        if (t == QAccessible::Description)
            return {};
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = soundSwitch()->isOn();
        return s;
    }
    QStringList actionNames() const override { return {toggleAction(), pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == toggleAction() || action == pressAction())
            soundSwitch()->press();
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == toggleAction() || action == pressAction())
            return {texts::spaceKey()};
        return {};
    }
};

QAccessibleInterface* switchFactory(const QString& className, QObject* object)
{
    if (className == u"SoundSwitch")
        return new SwitchInterface(static_cast<SoundSwitch*>(object));
    return nullptr;
}

} // namespace

SoundSwitch::SoundSwitch(QWidget* parent)
    : QLabel(parent)
{
    // A screen reader hears the switch as a toggle, "Ton an" or "Ton aus".
    static const bool described = [] {
        QAccessible::installFactory(switchFactory);
        return true;
    }();
    Q_UNUSED(described);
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
}

void SoundSwitch::mousePressEvent(QMouseEvent*)
{
    press();
}

void SoundSwitch::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!event->isAutoRepeat())
            press();
    } else {
        QLabel::keyPressEvent(event);
    }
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
