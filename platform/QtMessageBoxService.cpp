// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/MessageBox.h"

#include "platform/WindowPlacement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A message's text read by a screen reader one line at a time: in a review of the screen, and with
// Up and Down (Page Up and Page Down, or Ctrl+Home and Ctrl+End, to the first and the last line)
// once Tab has brought the focus to the text (the label takes it on Tab). Qt gives a label's text
// only as one whole. Nothing visible changes: the text shows no cursor and no focus.
class MessageLines final : public QObject {
public:
    explicit MessageLines(QLabel* label)
        : QObject(label)
        , label_(label)
    {
        setObjectName(u"messageLines"_s);
        label->installEventFilter(this);
    }

    int caret() const { return caret_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = label_->text();
        int to = -1;
        switch (key->key()) {
        case Qt::Key_Up: to = lineStart(text, caret_ - 1); break;
        case Qt::Key_Down: {
            const qsizetype end = text.indexOf(u'\n', caret_);
            to = end < 0 ? caret_ : int(end) + 1;
            break;
        }
        case Qt::Key_PageUp: to = 0; break;
        case Qt::Key_PageDown: to = lineStart(text, int(text.size())); break;
        case Qt::Key_Home:
        case Qt::Key_End:
            if (!(key->modifiers() & Qt::ControlModifier))
                return false;
            to = key->key() == Qt::Key_Home ? 0 : lineStart(text, int(text.size()));
            break;
        default: return false;
        }
        // The caret stays on the first or last line; the screen reader reads that line again.
        caret_ = std::max(to, 0);
        QAccessibleTextCursorEvent moved(label_, caret_);
        QAccessible::updateAccessibility(&moved);
        return true;
    }

private:
    static int lineStart(const QString& text, int offset)
    {
        if (offset <= 0)
            return 0;
        return int(text.lastIndexOf(u'\n', std::min(offset, int(text.size())) - 1)) + 1;
    }

    QLabel* label_;
    int caret_ = 0;
};

class MessageLinesInterface final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit MessageLinesInterface(QLabel* label, const MessageLines* lines)
        : QAccessibleWidget(label, QAccessible::StaticText)
        , lines_(lines)
    {}

    QLabel* label() const { return static_cast<QLabel*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? label()->text() : QAccessibleWidget::text(t);
    }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return lines_->caret(); }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override
    {
        return label()->text().mid(start, std::max(end - start, 0));
    }
    int characterCount() const override { return int(label()->text().size()); }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // Where the label draws a character: its lines stacked in the middle of the label, each from
    // the left, as the style draws a label's plain text.
    QRect characterRect(int offset) const override
    {
        const QString text = label()->text();
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics = label()->fontMetrics();
        const QRect area = label()->contentsRect();
        const int lineCount = int(text.count(u'\n')) + 1;
        const int top = area.top() + (area.height() - lineCount * metrics.lineSpacing()) / 2;
        const int line = int(QStringView(text).left(offset).count(u'\n'));
        const int startOfLine = offset == 0 ? 0 : int(text.lastIndexOf(u'\n', offset - 1)) + 1;
        const int x =
            area.left() + metrics.horizontalAdvance(text.mid(startOfLine, offset - startOfLine));
        const int width = text[offset] == u'\n' ? 1 : metrics.horizontalAdvance(text[offset]);
        const QRect local(x, top + line * metrics.lineSpacing(), std::max(width, 1),
                          metrics.lineSpacing());
        return QRect(label()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        for (int offset = 0; offset < characterCount(); ++offset)
            if (characterRect(offset).contains(point))
                return offset;
        return -1;
    }

private:
    const MessageLines* lines_;
};

void readLineByLine(QLabel* label)
{
    auto* lines = new MessageLines(label);
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(label))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessible::registerAccessibleInterface(new MessageLinesInterface(label, lines));
}

// A message box laid out as Qt's own (icon, text, buttons in the same grid, sizes and places) from
// public parts. Qt's box wraps every text wider than about 500 pixels, which breaks the help pages'
// lines; this one keeps each line whole unless it would not fit on the screen.
class MessageDialog final : public QDialog {
public:
    MessageDialog(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                  MsgButtons buttons)
        : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    {
        setWindowTitle(title);
        setModal(true);

        auto* iconLabel = new QLabel(this);
        iconLabel->setObjectName(u"icon"_s);
        iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        iconLabel->setPixmap(style()
                                 ->standardIcon(standardPixmap(icon), nullptr, this)
                                 .pixmap(QSize(iconSize, iconSize), devicePixelRatioF()));

        // The text's reader is in place before the text: a screen reader told of the text by the
        // label's own reader would find it gone.
        text_ = new QLabel(this);
        readLineByLine(text_);
        text_->setText(text);
        text_->setObjectName(u"text"_s);
        text_->setTextFormat(Qt::PlainText); // a file path or a name is never read as markup
        text_->setTextInteractionFlags(Qt::TextInteractionFlags(
            style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, this)));
        text_->setFocusPolicy(Qt::TabFocus); // after the flags, which set a policy of their own
        text_->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);

        buttons_ = new QDialogButtonBox(this);
        buttons_->setObjectName(u"buttons"_s);
        buttons_->setCenterButtons(
            style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
        QPushButton* defaultButton = nullptr;
        switch (buttons) {
        case MsgButtons::Ok: defaultButton = buttons_->addButton(QDialogButtonBox::Ok); break;
        case MsgButtons::OkCancel:
            defaultButton = buttons_->addButton(QDialogButtonBox::Ok);
            buttons_->addButton(QDialogButtonBox::Cancel);
            break;
        case MsgButtons::YesNo:
            defaultButton = buttons_->addButton(QDialogButtonBox::Yes);
            buttons_->addButton(QDialogButtonBox::No);
            break;
        case MsgButtons::RetryCancel:
            defaultButton = buttons_->addButton(QDialogButtonBox::Retry);
            buttons_->addButton(QDialogButtonBox::Cancel);
            break;
        }
        defaultButton->setDefault(true);
        defaultButton->setFocus();
        connect(buttons_, &QDialogButtonBox::clicked, this,
                [this](QAbstractButton* button) { done(buttons_->standardButton(button)); });

        auto* grid = new QGridLayout(this);
        grid->addWidget(iconLabel, 0, 0, 2, 1, Qt::AlignTop);
        grid->addItem(new QSpacerItem(7, 1, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 1, 2, 1);
        grid->addWidget(text_, 0, 2, 1, 1);
        grid->addWidget(buttons_, 2, 0, 1, 3);
        grid->setSizeConstraint(QLayout::SetNoConstraint);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        fitSize();
        QDialog::showEvent(event);
        if (!event->spontaneous())
            placement_->place();
        QAccessibleEvent alert(this, QAccessible::Alert); // as Qt's box tells screen readers
        QAccessible::updateAccessibility(&alert);
    }

    // As in Qt's box, a button's underlined letter presses it without Alt ("J" for "&Ja").
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)))
            for (QAbstractButton* button : buttons_->buttons()) {
                const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
                if (!mnemonic.isEmpty() && mnemonic[0].key() == event->key()) {
                    button->animateClick();
                    return;
                }
            }
        QDialog::keyPressEvent(event);
    }

private:
    static QStyle::StandardPixmap standardPixmap(MsgIcon icon)
    {
        switch (icon) {
        case MsgIcon::Exclamation: return QStyle::SP_MessageBoxWarning;
        case MsgIcon::Question: return QStyle::SP_MessageBoxQuestion;
        case MsgIcon::Information: break;
        }
        return QStyle::SP_MessageBoxInformation;
    }

    // Qt's box takes the width of its contents and of its title, up to a limit set by the screen.
    void fitSize()
    {
        const int screenWidth = screen()->availableGeometry().width();
        const int limit = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
        QLayout* grid = layout();
        grid->activate();
        const int overflow = grid->totalMinimumSize().width() - limit;
        if (overflow > 0) {
            const int textWidth = text_->minimumSizeHint().width() - overflow;
            text_->setWordWrap(true);
            text_->setFixedWidth(textWidth);
            grid->activate();
        }
        const QFontMetrics titleFont(QApplication::font("QMdiSubWindowTitleBar"));
        const int width =
            std::max(grid->totalMinimumSize().width(),
                     std::min(titleFont.horizontalAdvance(windowTitle()) + 50, limit));
        const int height = grid->hasHeightForWidth() ? grid->totalHeightForWidth(width)
                                                     : grid->totalMinimumSize().height();
        setFixedSize(width, height);
    }

    QLabel* text_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    WindowPlacement* placement_ = new WindowPlacement(this, WindowPlacement::Anchor::Owner);
};

} // namespace

MsgResult QtMessageBoxService::show(QWidget* parent, const QString& text, const QString& title,
                                    MsgIcon icon, MsgButtons buttons)
{
    MessageDialog box(parent, text, title, icon, buttons);
    if (!spokenName().isEmpty())
        box.setAccessibleName(spokenName());
    switch (box.exec()) {
    case QDialogButtonBox::Ok: return MsgResult::Ok;
    case QDialogButtonBox::Cancel: return MsgResult::Cancel;
    case QDialogButtonBox::Yes: return MsgResult::Yes;
    case QDialogButtonBox::No: return MsgResult::No;
    case QDialogButtonBox::Retry: return MsgResult::Retry;
    default: break;
    }
    // Escape, or the box was closed: the answer that leaves things as they are.
    return buttons == MsgButtons::YesNo ? MsgResult::No
           : buttons == MsgButtons::Ok  ? MsgResult::Ok
                                        : MsgResult::Cancel;
}
