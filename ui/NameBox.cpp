// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/NameBox.h"

#include "ui/AccessibleSupport.h"
#include "ui/texts/SpokenTexts.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QTimer>

namespace {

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
        box->setProperty(refusedProperty, texts::nameFull(limit_));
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

} // namespace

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
