// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/StatusBar.h"

#include "ui/AccessibleSupport.h"

#include <QAccessibleWidget>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

class StatusBar final : public QWidget {
public:
    StatusBar(QWidget* parent, std::function<QString()> text)
        : QWidget(parent)
        , text_(std::move(text))
    {}

    QString text() const { return text_(); }

private:
    std::function<QString()> text_;
};

// The status bar: named by the status of the moment, seen as shown whatever its size.
class StatusBarInterface final : public QAccessibleWidget {
public:
    explicit StatusBarInterface(StatusBar* bar)
        : QAccessibleWidget(bar, QAccessible::StatusBar)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<StatusBar*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = !widget()->isVisible();
        s.offscreen = false;
        s.focusable = false;
        return s;
    }
};

} // namespace

QWidget* makeStatusBar(QWidget* parent, std::function<QString()> text)
{
    auto* bar = new StatusBar(parent, std::move(text));
    bar->setObjectName(u"statusBar"_s);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    // One pixel in the bottom left corner, below every control: it draws nothing there.
    bar->setGeometry(0, parent->height() - 1, 1, 1);
    replaceInterface(new StatusBarInterface(bar));
    return bar;
}

void statusChanged(QWidget* statusBar)
{
    // Qt 6.8 sends the new name with the event; Qt 6.4 sends none, which Orca 43 fails on. Orca 43
    // asks for the name whenever it reads the status bar.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleEvent event(statusBar, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
#else
    Q_UNUSED(statusBar);
#endif
}
