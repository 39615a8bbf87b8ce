// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/MessageBox.h"

#include "platform/WindowPlacement.h"

#include <QAccessible>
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

        text_ = new QLabel(text, this);
        text_->setObjectName(u"text"_s);
        text_->setTextFormat(Qt::PlainText); // a file path or a name is never read as markup
        text_->setTextInteractionFlags(Qt::TextInteractionFlags(
            style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, this)));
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
