// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// A counter's value, read with its caption and, in the two-player panel, whose counter it is:
// "Züge: 3", "Rot, Gefunden: 2". The name is made when it is asked for, so it is always the one
// on the screen.
class CounterInterface final : public QAccessibleWidget {
public:
    CounterInterface(QLabel* value, const QLabel* caption, const QString* owner)
        : QAccessibleWidget(value, QAccessible::StaticText)
        , caption_(caption)
        , owner_(owner)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QString whose = owner_ ? *owner_ + u", "_s : QString();
        return whose + caption_->text() + u' ' + static_cast<const QLabel*>(widget())->text();
    }

private:
    const QLabel* caption_;
    const QString* owner_;
};

// A caption that its counter reads out already: left out of what a screen reader shows of the
// window, so that a review of the screen does not read it twice.
class CaptionInterface final : public QAccessibleWidget {
public:
    explicit CaptionInterface(QLabel* caption)
        : QAccessibleWidget(caption, QAccessible::StaticText)
    {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

// A button's caption without its access key marks: "R&&B" reads "R&B".
QString withoutAccessKey(const QString& caption)
{
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}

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

// Why a name box refused the last key, until its text changes.
constexpr char refusedProperty[] = "refusedKey";

// A name box. Qt's own interface gives each character a run of text attributes that ends where
// it starts, and a screen reader that splits a line by those runs leaves out its last character
// ("Jör" for "Jörg"). This one reports the whole text as one run and is otherwise the line edit.
class NameBoxInterface final : public QAccessibleWidget,
                               public QAccessibleTextInterface,
                               public QAccessibleEditableTextInterface {
public:
    explicit NameBoxInterface(QLineEdit* box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {}

    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description) {
            const QString refused = box()->property(refusedProperty).toString();
            if (!refused.isEmpty())
                return refused;
        }
        return t == QAccessible::Value ? box()->text() : QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Value)
            box()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = box()->isReadOnly();
        s.editable = !s.readOnly;
        s.selectableText = true;
        return s;
    }

    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    QString text(int startOffset, int endOffset) const override
    {
        return box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && box()->hasSelectedText()) {
            *startOffset = box()->selectionStart();
            *endOffset = *startOffset + box()->selectionLength();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            box()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    // Measured from the text cursor, which is where the box has drawn it.
    QRect characterRect(int offset) const override
    {
        const QString shown = box()->text();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics(box()->font());
        const QRect cursor = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = cursor.x() - metrics.horizontalAdvance(shown.left(box()->cursorPosition()))
                      + metrics.horizontalAdvance(shown.left(offset));
        const QRect r(x, cursor.y(), metrics.horizontalAdvance(shown.mid(offset, 1)),
                      cursor.height());
        return QRect(box()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int endIndex) override { box()->setCursorPosition(endIndex); }

    void deleteText(int startOffset, int endOffset) override
    {
        box()->setText(box()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override
    {
        box()->setText(box()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
    }
};

// Has Tab select a name box's text only once Qt has told of the box's focus. Selected at once, as
// a line edit does it, the text tells a screen reader of its caret and selection first; the screen
// reader then takes the box for the place it is already on and stays silent on the focus.
class SelectAfterFocus final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn)
            return QObject::eventFilter(watched, event);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason
            && reason != Qt::ShortcutFocusReason)
            return QObject::eventFilter(watched, event);
        auto* box = static_cast<QLineEdit*>(watched);
        QFocusEvent withoutSelecting(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(box, &withoutSelecting);
        if (!box->hasSelectedText())
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        return true;
    }
};

// A container that lists only its children on show.
class ShownChildrenInterface final : public QAccessibleWidget {
public:
    explicit ShownChildrenInterface(QWidget* container)
        : QAccessibleWidget(container, QAccessible::Client)
    {}

    int childCount() const override { return static_cast<int>(shownChildren().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = shownChildren();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return static_cast<int>(shownChildren().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> shownChildren() const
    {
        QList<QWidget*> shown;
        for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && child->isVisible() && !qobject_cast<QFocusFrame*>(child))
                shown.append(child);
        return shown;
    }
};

// A letter typed into a full name box, which its validator drops: a screen reader reads the box
// again, as a new object that takes the focus, with the reason as its description.
class FullBoxAnswer final : public QObject {
public:
    FullBoxAnswer(QLineEdit* box, int limit)
        : QObject(box)
        , limit_(limit)
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto* box = static_cast<QLineEdit*>(watched);
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (typed.isEmpty() || !typed.at(0).isPrint() || box->hasSelectedText())
            return QObject::eventFilter(watched, event);
        // A combining mark joins the character before it and still fits.
        if (characters(QString(box->text()).insert(box->cursorPosition(), typed)) <= limit_)
            return QObject::eventFilter(watched, event);
        box->setProperty(refusedProperty,
                         u"Der Name ist voll: höchstens %1 Zeichen."_s.arg(limit_));
        // Told a moment later: a screen reader still busy with the events of the last letter
        // that fitted would find their object gone.
        if (!answerDue_) {
            answerDue_ = true;
            QTimer::singleShot(400, this, [this, box] {
                answerDue_ = false;
                if (!box->hasFocus() || box->property(refusedProperty).isNull())
                    return;
                replaceInterface(new NameBoxInterface(box));
                QAccessibleEvent focus(box, QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
            });
        }
        return true; // it would be dropped anyway
    }

private:
    static int characters(const QString& text)
    {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        int count = 0;
        while (finder.toNextBoundary() > 0)
            ++count;
        return count;
    }

    int limit_;
    bool answerDue_ = false;
};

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

void pressOnEnter(QAbstractButton* button)
{
    button->installEventFilter(new EnterPresses(button));
}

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

QString spokenTime(const QString& clockText)
{
    static const QRegularExpression form(u"^(\\d+):(\\d\\d):(\\d)\\d*$"_s);
    const QRegularExpressionMatch parts = form.match(clockText);
    if (!parts.hasMatch())
        return clockText;
    const int minutes = parts.captured(1).toInt();
    const QString seconds =
        u"%1,%2 Sekunden"_s.arg(parts.captured(2).toInt()).arg(parts.captured(3));
    if (minutes == 0)
        return seconds;
    return u"%1 %2 %3"_s.arg(minutes).arg(minutes == 1 ? u"Minute"_s : u"Minuten"_s, seconds);
}

QString topTenLineInWords(int place, const QString& line)
{
    const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
    bool number = false;
    const int moves = fields.value(0).toInt(&number);
    const QString prefix = u"Platz %1: "_s.arg(place);
    if (fields.size() < 4 || !number)
        return prefix + line.simplified();
    return prefix
           + u"%1 %2, %3, %4, %5"_s.arg(moves).arg(moves == 1 ? u"Zug"_s : u"Züge"_s,
                                                   spokenTime(fields[1]), fields[2],
                                                   fields.mid(3).join(u' '));
}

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

void replaceInterface(QAccessibleInterface* iface)
{
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(iface->object()))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessible::registerAccessibleInterface(iface);
}

void readAsCounter(QLabel* value, QLabel* caption, const QString* owner)
{
    replaceInterface(new CounterInterface(value, caption, owner));
    replaceInterface(new CaptionInterface(caption));
}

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

void readWhole(QLineEdit* box)
{
    replaceInterface(new NameBoxInterface(box));
    box->installEventFilter(new SelectAfterFocus(box));
}

void answerWhenFull(QLineEdit* box, int limit)
{
    box->installEventFilter(new FullBoxAnswer(box, limit));
    QObject::connect(box, &QLineEdit::textChanged, box,
                     [box] { box->setProperty(refusedProperty, QVariant()); });
}

void leaveOutHiddenChildren(QWidget* container)
{
    replaceInterface(new ShownChildrenInterface(container));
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
