// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/DescribedButton.h"

#include "ui/AccessibleSupport.h"

#include <QAbstractButton>
#include <QAccessibleWidget>

using namespace Qt::StringLiterals;

namespace {

// A push button with a description of its own, read afresh whenever a screen reader asks.
class DescribedButtonInterface final : public QAccessibleWidget {
public:
    DescribedButtonInterface(QAbstractButton* button, std::function<QString()> description)
        : QAccessibleWidget(button, QAccessible::Button)
        , description_(std::move(description))
    {}

    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return withoutAccessKey(button()->text());
        if (t == QAccessible::Description) {
            const QString own = description_();
            if (!own.isEmpty())
                return own;
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    std::function<QString()> description_;
};

} // namespace

void describeButton(QAbstractButton* button, std::function<QString()> description)
{
    replaceInterface(new DescribedButtonInterface(button, std::move(description)));
}

namespace {
// Tells of a widget's new description once the widget has lost the focus.
class TellWhenLeft final : public QObject {
public:
    explicit TellWhenLeft(QWidget* widget)
        : QObject(widget)
    {
        setObjectName(u"tellWhenLeft"_s);
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            watched->removeEventFilter(this);
            descriptionChanged(static_cast<QWidget*>(watched));
            deleteLater();
        }
        return false;
    }
};
} // namespace

void descriptionChanged(QWidget* widget)
{
    // As with the status bar: Qt 6.8 sends the new text with the event, Qt 6.4 none. A screen
    // reader fails on a change of the object it is on, so a focused widget tells it once left.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (widget->hasFocus()) {
        if (!widget->findChild<QObject*>(u"tellWhenLeft"_s, Qt::FindDirectChildrenOnly))
            new TellWhenLeft(widget);
        return;
    }
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
#else
    Q_UNUSED(widget);
#endif
}
