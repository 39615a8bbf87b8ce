// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/MainWindowKeys.h"

#include "ui/AccessibleSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// Presses its button on Return and Enter as on Space: down on the press, clicked on the release.
// A click on the press would open a modal window before the release has come, which a screen
// reader's copy of the key then reaches.
class EnterPresses final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || modifiers)
            return QObject::eventFilter(watched, event);
        QKeyEvent space(event->type(), Qt::Key_Space, Qt::NoModifier, u" "_s, key->isAutoRepeat());
        QCoreApplication::sendEvent(watched, &space);
        return true;
    }
};

} // namespace

void pressOnEnter(QAbstractButton* button)
{
    button->installEventFilter(new EnterPresses(button));
}

namespace {
// A menu entry as Qt's own interface reads it, with the shortcut handed over in the form a screen
// reader takes an accelerator from: "mnemonic;key path;accelerator", the keys written as in the
// desktop's toolkit ("<Control>F1"), so that the screen reader names them in the desktop's
// language. Qt's own interface gives the shortcut as the key path, which is not read.
class ShortcutEntryInterface final : public QAccessibleInterface,
                                     public QAccessibleActionInterface {
public:
    ShortcutEntryInterface(QMenu* menu, QAction* action)
        : menu_(menu)
        , action_(action)
    {}

    bool isValid() const override { return menu_ && action_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return menu_ ? QAccessible::queryAccessibleInterface(menu_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return withoutAccessKey(action_->text());
        if (t == QAccessible::Accelerator)
            return action_->shortcut().toString(QKeySequence::NativeText);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect local = menu_->actionGeometry(action_);
        return QRect(menu_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.focusable = true;
        s.selectable = true;
        s.invisible = !menu_->isVisible() || !action_->isVisible();
        s.disabled = !action_->isEnabled();
        s.focused = s.selected = menu_->isVisible() && menu_->activeAction() == action_;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && isValid() && action_->isEnabled())
            action_->trigger();
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name != pressAction() || !isValid() || action_->shortcut().isEmpty())
            return {};
        return {u";;"_s + toolkitKeys(action_->shortcut()[0])};
    }

private:
    static QString toolkitKeys(QKeyCombination keys)
    {
        QString written;
        const Qt::KeyboardModifiers modifiers = keys.keyboardModifiers();
        if (modifiers & Qt::ShiftModifier)
            written += u"<Shift>"_s;
        if (modifiers & Qt::ControlModifier)
            written += u"<Control>"_s;
        if (modifiers & Qt::AltModifier)
            written += u"<Alt>"_s;
        return written + QKeySequence(keys.key()).toString(QKeySequence::PortableText);
    }

    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};
} // namespace

void readShortcuts(QMenu* menu)
{
    // Qt's menu reads an entry through the interface registered for its action, if there is one.
    for (QAction* action : menu->actions())
        if (!action->shortcut().isEmpty())
            replaceInterface(new ShortcutEntryInterface(menu, action));
}

void openMenuBarWithF10(QWidget* window)
{
    auto* action = new QAction(window);
    action->setObjectName(u"menuBarKeyAction"_s);
    action->setShortcut(QKeySequence(Qt::Key_F10));
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    // Qt's menu bar keeps its keyboard mode to itself and enters it (or leaves it) when Alt is
    // pressed and released alone: it is shown such a tap. The press carries a time, as a key from
    // the keyboard does, so that AltPressGuard lets it through; Qt reports Alt as held down in
    // the press of Alt itself.
    QObject::connect(action, &QAction::triggered, window, [window] {
        QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
        press.setTimestamp(1);
        QCoreApplication::sendEvent(window, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
        release.setTimestamp(1);
        QCoreApplication::sendEvent(window, &release);
    });
}

AltPressGuard::AltPressGuard(QObject* parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool AltPressGuard::eventFilter(QObject* watched, QEvent* event)
{
    // The menu bar learns of an Alt press from its shortcut override. Qt makes the key that it
    // delivers again anew, without the time it was pressed at: no key from the keyboard has none.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Alt && key->timestamp() == 0) {
            event->accept(); // taken here: it goes no further up to the window
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
