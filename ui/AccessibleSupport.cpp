// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/AccessibleSupport.h"

#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QWidget>

namespace {

// A container that lists only its children on show.
class ShownChildrenInterface final : public QAccessibleWidget {
public:
    explicit ShownChildrenInterface(QWidget* container)
        : QAccessibleWidget(container, QAccessible::Client)
    {}

    // childCount, child and indexOfChild each rebuild the list of shown children, so an index
    // holds only while no child is shown or hidden between calls.
    int childCount() const override { return static_cast<int>(shownChildren().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = shownChildren();
        // An index outside the shown children, such as 3 when two show, gives no interface.
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // A child without an object, or whose object is no widget, is not among the children; a
        // hidden widget gives -1 through indexOf.
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return static_cast<int>(shownChildren().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> shownChildren() const
    {
        QList<QWidget*> shown;
        // Only direct children count, leaving out separate windows, hidden widgets and Qt's focus
        // frame.
        for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && child->isVisible() && !qobject_cast<QFocusFrame*>(child))
                shown.append(child);
        return shown;
    }
};

} // namespace

void replaceInterface(QAccessibleInterface* iface)
{
    // The old interface is deleted by its id before the new one is registered, so the object never
    // keeps two.
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(iface->object()))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessible::registerAccessibleInterface(iface);
}

QString withoutAccessKey(const QString& caption)
{
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An ampersand is dropped and the next character kept: "&Start" reads "Start", "R&&B"
        // reads "R&B"; a final lone ampersand stays.
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}

void leaveOutHiddenChildren(QWidget* container)
{
    replaceInterface(new ShownChildrenInterface(container));
}
