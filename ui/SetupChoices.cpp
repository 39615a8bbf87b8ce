// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/SetupChoices.h"

#include "ui/AccessibleSupport.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QStyleOptionButton>
#include <QStylePainter>

using namespace Qt::StringLiterals;

int OptionButton::colonOffset() const
{
    return fontMetrics().horizontalAdvance(text().left(text().indexOf(u':')));
}

void OptionButton::setColonAt(int offset)
{
    colonAt_ = offset;
    update();
}

void OptionButton::paintEvent(QPaintEvent* event)
{
    const qsizetype colon = text().indexOf(u':');
    if (colonAt_ < 0 || colon < 0) {
        QRadioButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QPalette palette = option.palette;
    // The circle and the focus frame as the style draws them, the caption left invisible.
    option.palette.setColor(QPalette::WindowText, Qt::transparent);
    painter.drawControl(QStyle::CE_RadioButton, option);
    const QRect room = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    painter.drawItemText(room, flags, palette, isEnabled(), option.text.left(colon),
                         QPalette::WindowText);
    painter.drawItemText(room.adjusted(colonAt_, 0, 0, 0), flags, palette, isEnabled(),
                         option.text.mid(colon), QPalette::WindowText);
}

namespace {

// The control that had the focus before the one that has it now.
QPointer<QWidget> focusBefore;

void followFocus()
{
    static bool following = false;
    if (following)
        return;
    following = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp,
                     [](QWidget* old, QWidget*) { focusBefore = old; });
}

// An option of one choice: a radio button to a screen reader, whether it is drawn as one or as a
// push button. Qt names the choice of an option only by the frame it lies in; a label, if given,
// comes first, and a screen reader takes the first label it finds as the name of the choice.
class OptionInterface final : public QAccessibleWidget {
public:
    OptionInterface(QAbstractButton* option, const QLabel* label,
                    const QList<QAbstractButton*>& choice, QObject* group = nullptr)
        : QAccessibleWidget(option, QAccessible::RadioButton)
        , label_(label)
        , choice_(choice.cbegin(), choice.cend())
        , group_(group)
    {}

    QAccessibleInterface* parent() const override
    {
        return group_ ? QAccessible::queryAccessibleInterface(group_.data())
                      : QAccessibleWidget::parent();
    }

    QAbstractButton* option() const { return static_cast<QAbstractButton*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && option()->accessibleName().isEmpty())
            return withoutAccessKey(option()->text());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = option()->isChecked();
        return s;
    }
    // The choice's label names each option, but not once more as the arrow keys go from one option
    // to the next: a screen reader reads a radio button's label whenever it has no way to tell
    // that the option before was of the same choice, which Qt cannot tell it.
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        if (label_ && (match & QAccessible::Label))
            related.prepend({QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label_)),
                             QAccessible::Label});
        // In a group of their own, the group names the options (not the frame's title).
        if (group_ || cameFromTheSameChoice())
            related.removeIf([](const auto& r) { return r.second == QAccessible::Label; });
        return related;
    }
    QStringList actionNames() const override
    {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == toggleAction())
            option()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    bool cameFromTheSameChoice() const
    {
        return option()->hasFocus() && focusBefore && focusBefore != option()
               && std::find(choice_.cbegin(), choice_.cend(), focusBefore.data()) != choice_.cend();
    }

    const QLabel* label_;
    QList<QPointer<QAbstractButton>> choice_;
    QPointer<QObject> group_;
};

// The options of one choice as a group of their own inside their frame, named by the label
// beside them; the widgets stay where they are.
class ChoiceInterface final : public QAccessibleObject {
public:
    ChoiceInterface(QObject* group, QWidget* frame, const QLabel* label,
                    const QList<QAbstractButton*>& options)
        : QAccessibleObject(group)
        , frame_(frame)
        , label_(label)
        , options_(options.cbegin(), options.cend())
    {}

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(frame_.data());
    }
    int childCount() const override { return int(options_.size()); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= options_.size() || !options_[index])
            return nullptr;
        return QAccessible::queryAccessibleInterface(options_[index].data());
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < options_.size(); ++i)
            if (child && child->object() == options_[i])
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < options_.size(); ++i)
            if (QAccessibleInterface* option = child(i); option && option->rect().contains(x, y))
                return option;
        return nullptr;
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !frame_ || !frame_->isVisible();
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && label_ ? label_->text() : QString();
    }
    QRect rect() const override
    {
        QRect area;
        for (int i = 0; i < options_.size(); ++i)
            if (QAccessibleInterface* option = child(i))
                area = area.united(option->rect());
        return area;
    }

private:
    QPointer<QWidget> frame_;
    QPointer<const QLabel> label_;
    QList<QPointer<QAbstractButton>> options_;
};

// A frame whose children a screen reader finds with each group of options (readAsChoice) in the
// place of its options.
class FrameWithChoiceInterface final : public QAccessibleWidget {
public:
    explicit FrameWithChoiceInterface(QGroupBox* frame)
        : QAccessibleWidget(frame, QAccessible::Grouping)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QGroupBox*>(widget())->title();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QAccessibleInterface*> shown = children();
        return index >= 0 && index < shown.size() ? shown[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return int(children().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    // The child controls in their order; where a control is read as part of a group of its own,
    // the group, once.
    QList<QAccessibleInterface*> children() const
    {
        QList<QAccessibleInterface*> found;
        for (QWidget* w : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->isWindow() || qobject_cast<QFocusFrame*>(w))
                continue;
            QAccessibleInterface* child = QAccessible::queryAccessibleInterface(w);
            if (!child)
                continue;
            QAccessibleInterface* parent = child->parent();
            if (parent && parent->object() != widget())
                child = parent;
            if (!found.contains(child))
                found.append(child);
        }
        return found;
    }
};

} // namespace

void readAsOptions(const QList<QAbstractButton*>& options, const QLabel* label)
{
    followFocus();
    for (QAbstractButton* option : options)
        replaceInterface(new OptionInterface(option, label, options));
}

void readAsFrameOfChoices(QGroupBox* frame)
{
    replaceInterface(new FrameWithChoiceInterface(frame));
}

void readAsChoice(const QList<QAbstractButton*>& options, const QLabel* label)
{
    followFocus();
    QWidget* const frame = options.first()->parentWidget();
    auto* group = new QObject(frame);
    group->setObjectName(u"choice"_s);
    QAccessible::registerAccessibleInterface(new ChoiceInterface(group, frame, label, options));
    for (QAbstractButton* option : options)
        replaceInterface(new OptionInterface(option, nullptr, options, group));
}
