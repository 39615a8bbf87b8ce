// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/TopTenWindow.h"

#include "highscore/Ranking.h"
#include "pictures/PictureStore.h"
#include "platform/MessageBox.h"
#include "platform/Platform.h"
#include "ui/GameInWords.h"
#include "ui/Style.h"
#include "ui/texts/MessageTexts.h"
#include "ui/texts/SpokenTexts.h"
#include "ui/texts/TopTenTexts.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
const QColor windowColour{255, 255, 128};
const QColor listBackground{224, 224, 224};
const QColor listText{0, 0, 255};
// Rows as tall as the spacing of the rank labels beside them.
constexpr int listRowHeight = 24;

// Tops of the place labels "2" to "9" ("1" and "10" stand apart).
constexpr std::array<int, 8> placeTops{900, 1250, 1600, 1980, 2350, 2710, 3070, 3430};

// The list box's own order is the ordinal text order of the ranking, whatever the locale.
class TopTenItem : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    bool operator<(const QListWidgetItem& other) const override
    {
        return lineLess(text(), other.text());
    }
};

// Only a selected line (a fresh result's) is highlighted. The line that the list makes current
// when it takes the focus is not selected and is drawn like any other.
class LineDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!(option->state & QStyle::State_Selected))
            option->state &= ~QStyle::State_HasFocus;
    }
};

// A line of a TOP TEN list ("029  03:23:3  14.12.26  Ada") in words with its place: "Platz 4: 29
// Züge, 3 Minuten 23,3 Sekunden, 14.12.26, Ada". A line of another form keeps its text.
QString lineInWords(int place, const QString& line)
{
    const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
    bool number = false;
    const int moves = fields.value(0).toInt(&number);
    if (fields.size() < 4 || !number)
        return texts::topTenLineAsShown(place, line.simplified());
    return texts::topTenLine(place, texts::moves(moves), spokenTime(fields[1]), fields[2],
                             fields.mid(3).join(u' '));
}

} // namespace

QString bannerCaption(const QString& banner, std::int16_t& pos)
{
    if (pos < 1)
        pos = 1;
    QString caption = banner.mid(pos - 1, bannerCaptionLength);
    if (caption.size() < bannerCaptionLength)
        caption += banner.left(bannerCaptionLength - caption.size());
    ++pos;
    if (pos > banner.size())
        pos = 1;
    return caption;
}

TopTenWindow::TopTenWindow(Platform& platform, const PictureStore& pictures,
                           const TopTenList& records, const QString& listPath,
                           const QString& entriesText, QWidget* parent)
    : TiledDialog("topTenWindow", texts::topTenCaption(), twipsRect(0, 0, 7545, 4980).size(),
                  pictures, parent, windowColour)
    , platform_(platform)
    , records_(records)
    , listPath_(listPath)
    , entriesText_(entriesText)
{
    setWindowIcon(pictures_.dialogIcon);

    list_ = new QListWidget(this);
    list_->setObjectName(u"list"_s);
    list_->setAccessibleName(texts::topTenList());
    list_->setGeometry(twipsRect(960, 480, 6135, 3660));
    list_->setFont(style::msSansSerif(13.5));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    list_->setSortingEnabled(true);
    list_->setItemDelegate(new LineDelegate(list_));
    QPalette listPalette = list_->palette();
    listPalette.setColor(QPalette::Base, listBackground);
    listPalette.setColor(QPalette::Text, listText);
    list_->setPalette(listPalette);

    const QFont headingFont = style::msSansSerif(13.5);
    style::makeLabel(this, "movesHeading", texts::movesHeading(), twipsRect(1080, 120, 855, 375),
                     headingFont);
    style::makeLabel(this, "timeHeading", texts::timeHeading(), twipsRect(1920, 120, 855, 375),
                     headingFont);
    style::makeLabel(this, "dateHeading", texts::dateHeading(), twipsRect(3120, 120, 1215, 375),
                     headingFont);
    style::makeLabel(this, "nameHeading", texts::nameHeading(), twipsRect(4680, 120, 1215, 495),
                     headingFont);

    const QFont rankFont = style::msSansSerif(12);
    style::makeLabel(this, "place1", u"1"_s, twipsRect(720, 480, 255, 375), rankFont);
    for (std::size_t i = 0; i < placeTops.size(); ++i) {
        const QByteArray name = "place" + QByteArray::number(static_cast<int>(i) + 2);
        style::makeLabel(this, name.constData(), QString::number(i + 2),
                         twipsRect(720, placeTops[i], 255, 375), rankFont);
    }
    style::makeLabel(this, "place10", u"10"_s, twipsRect(600, 3800, 375, 375), rankFont);
    // Label texts stand at the top of their boxes, so the headings line up whatever their height.
    for (QLabel* label : findChildren<QLabel*>())
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    okButton_ = style::makeButton(this, "okButton", texts::topTenOkButton(),
                                  twipsRect(960, 4320, 1455, 495), style::verdana(9.75),
                                  style::buttonFace, texts::topTenOkTip());
    deleteAllButton_ = style::makeButton(this, "deleteAllButton", texts::deleteAllButton(),
                                         twipsRect(5640, 4320, 1455, 495), style::verdana(9.75),
                                         style::buttonFace, texts::deleteAllTip());
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(deleteAllButton_, &QPushButton::clicked, this, &TopTenWindow::deleteAll);
    setTabOrder(list_, okButton_);
    setTabOrder(okButton_, deleteAllButton_);
    list_->setFocus();
    list_->installEventFilter(this);

    bannerTimer_ = new QTimer(this);
    bannerTimer_->setObjectName(u"bannerTimer"_s);
    bannerTimer_->setInterval(250);
    connect(bannerTimer_, &QTimer::timeout, this, &TopTenWindow::scrollBanner);
}

bool TopTenWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The list takes the focus with the fresh result's line already current; Qt tells a screen
    // reader of a line only when it becomes current, so the line is told once the list's focus is.
    if (watched == list_ && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(this, &TopTenWindow::tellCurrentLine, Qt::QueuedConnection);
    return TiledDialog::eventFilter(watched, event);
}

void TopTenWindow::tellCurrentLine()
{
    if (!list_->hasFocus() || list_->currentRow() < 0)
        return;
    QAccessibleEvent event(list_, QAccessible::Focus);
    event.setChild(list_->currentRow());
    QAccessible::updateAccessibility(&event);
}

void TopTenWindow::fillList()
{
    list_->clear();
    for (const TopTenLine& line : topTenLines(entriesText_)) {
        auto* item = new TopTenItem(line.text);
        item->setSizeHint(QSize(0, listRowHeight));
        list_->addItem(item);
    }
    for (int row = 0; row < list_->count(); ++row) // read in words, with the place
        list_->item(row)->setData(Qt::AccessibleTextRole,
                                  lineInWords(row + 1, list_->item(row)->text()));
}

void TopTenWindow::selectLine(int index)
{
    list_->setCurrentRow(index);
}

void TopTenWindow::reject()
{
    accept();
}

void TopTenWindow::deleteAll()
{
    if (platform_.messages.show(this, texts::reallyDeleteAll(), texts::questionTitle(),
                                MsgIcon::Question, MsgButtons::YesNo)
        != MsgResult::Yes)
        return;
    // The list is emptied only once the file is: a failed write must not look like success.
    if (const TopTenList::Done cleared = records_.clear(listPath_); !cleared.ok()) {
        platform_.messages.show(this, cleared.failure + u'\n' + texts::entriesKept(),
                                texts::errorTitle(), MsgIcon::Exclamation, MsgButtons::Ok);
        return;
    }
    entriesText_.clear();
    list_->clear();
}

void TopTenWindow::showBanner(const QString& banner)
{
    banner_ = banner;
    bannerPos_ = 1;
    // A screen reader calls the window by the whole banner, once: the scrolling caption would be
    // read as whatever part of it is on show.
    const qsizetype arrows = banner.lastIndexOf(u">>>>>"_s);
    setAccessibleName((arrows < 0 ? banner : banner.left(arrows)).trimmed());
    setWindowTitle(banner.left(bannerFirstCaptionLength));
    bannerTimer_->start();
}

void TopTenWindow::scrollBanner()
{
    setWindowTitle(bannerCaption(banner_, bannerPos_));
}
