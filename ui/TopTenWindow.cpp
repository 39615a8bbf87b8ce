// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/TopTenWindow.h"

#include "game/GameState.h"
#include "highscore/Ranking.h"
#include "pictures/PictureStore.h"
#include "platform/DateSource.h"
#include "platform/MessageBox.h"
#include "platform/Platform.h"
#include "platform/SoundPlayer.h"
#include "ui/Style.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>

namespace {
const QString sorryTitle = u"SORRY"_qs;
const QString failureTitle = u"FEHLER !"_qs;
const QColor windowColour{255, 255, 128};
const QColor listBackground{224, 224, 224};
const QColor listText{0, 0, 255};
// Rows as tall as the spacing of the rank labels beside them.
constexpr int listRowHeight = 24;

// Tops of the rank labels "2" to "9" ("1" and "10" stand apart).
constexpr std::array<int, 8> rankTops{900, 1250, 1600, 1980, 2350, 2710, 3070, 3430};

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

} // namespace

TopTenWindow::TopTenWindow(GameState& state, Platform& platform, const PictureStore& pictures,
                           TopTenList& hsc, const QString& hscPath, QWidget* parent)
    : TiledDialog("frmHSC", u"TOP TEN"_qs, twipsRect(0, 0, 7545, 4980).size(), pictures, parent,
                  windowColour)
    , state_(state)
    , platform_(platform)
    , hsc_(hsc)
    , hscPath_(hscPath)
{
    setWindowIcon(pictures_.dialogIcon);

    List1 = new QListWidget(this);
    List1->setObjectName(u"List1"_qs);
    List1->setAccessibleName(u"TOP TEN Liste"_qs);
    List1->setGeometry(twipsRect(960, 480, 6135, 3660));
    List1->setFont(style::msSansSerif(13.5));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setUniformItemSizes(true);
    List1->setSortingEnabled(true);
    List1->setItemDelegate(new LineDelegate(List1));
    QPalette listPalette = List1->palette();
    listPalette.setColor(QPalette::Base, listBackground);
    listPalette.setColor(QPalette::Text, listText);
    List1->setPalette(listPalette);

    const QFont headingFont = style::msSansSerif(13.5);
    player1FoundCaption =
        style::makeLabel(this, "player1FoundCaption", u"Züge"_qs, twipsRect(1080, 120, 855, 375), headingFont);
    timeCaption =
        style::makeLabel(this, "timeCaption", u"Zeit"_qs, twipsRect(1920, 120, 855, 375), headingFont);
    player1MovesCaption =
        style::makeLabel(this, "player1MovesCaption", u"Datum"_qs, twipsRect(3120, 120, 1215, 375), headingFont);
    player2MovesCaption =
        style::makeLabel(this, "player2MovesCaption", u"Name"_qs, twipsRect(4680, 120, 1215, 495), headingFont);

    const QFont rankFont = style::msSansSerif(12);
    movesCaption = style::makeLabel(this, "movesCaption", u"1"_qs, twipsRect(720, 480, 255, 375), rankFont);
    for (std::size_t i = 0; i < rankTops.size(); ++i) {
        const QByteArray name = "Label2_" + QByteArray::number(static_cast<int>(i));
        foundCaption[i] = style::makeLabel(this, name.constData(), QString::number(i + 2),
                                     twipsRect(720, rankTops[i], 255, 375), rankFont);
    }
    foundCaption[8] =
        style::makeLabel(this, "Label2_8", u"10"_qs, twipsRect(600, 3800, 375, 375), rankFont);
    // Label texts stand at the top of their boxes, so the headings line up whatever their height.
    for (QLabel* label : findChildren<QLabel*>())
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdok = style::makeButton(this, "cmdok", u"&OK"_qs, twipsRect(960, 4320, 1455, 495),
                              style::verdana(9.75), style::buttonFace,
                              u"Alles klar, ich will hier weg !!!"_qs);
    cmdlöschen = style::makeButton(this, "cmdlöschen", u"&Löschen"_qs,
                                   twipsRect(5640, 4320, 1455, 495), style::verdana(9.75),
                                   style::buttonFace, u"ALLE TopTen Einträge löschen"_qs);
    connect(cmdok, &QPushButton::clicked, this, [this] { cmdok_Click(); });
    connect(cmdlöschen, &QPushButton::clicked, this, [this] { cmdlöschen_Click(); });
    setTabOrder(List1, cmdok);
    setTabOrder(cmdok, cmdlöschen);
    List1->setFocus();
    List1->installEventFilter(this);

    timerhighscore = new QTimer(this);
    timerhighscore->setObjectName(u"timerhighscore"_qs);
    timerhighscore->setInterval(250);
    connect(timerhighscore, &QTimer::timeout, this, [this] { timerhighscore_Timer(); });
}

bool TopTenWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The list takes the focus with the fresh result's line already current; Qt tells a screen
    // reader of a line only when it becomes current, so the line is told once the list's focus is.
    if (watched == List1 && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(this, &TopTenWindow::tellCurrentLine, Qt::QueuedConnection);
    return TiledDialog::eventFilter(watched, event);
}

void TopTenWindow::tellCurrentLine()
{
    if (!List1->hasFocus() || List1->currentRow() < 0)
        return;
    QAccessibleEvent event(List1, QAccessible::Focus);
    event.setChild(List1->currentRow());
    QAccessible::updateAccessibility(&event);
}

void TopTenWindow::FillTopTenList()
{
    List1->clear();
    for (const TopTenLine& line : topTenLines(hsc_.entriesText())) {
        auto* item = new TopTenItem(line.text);
        item->setSizeHint(QSize(0, listRowHeight));
        List1->addItem(item);
    }
}

void TopTenWindow::cmdok_Click()
{
    state_.topTenFromMenu = true;
    accept();
}

void TopTenWindow::reject()
{
    state_.topTenFromMenu = true;
    QDialog::reject();
}

void TopTenWindow::cmdlöschen_Click()
{
    if (platform_.messages.show(this, u"Wirklich alle TOPTEN-Einträge löschen ?"_qs, u"ACHTUNG"_qs,
                                MsgIcon::Question, MsgButtons::YesNo)
        != MsgResult::Yes)
        return;
    // The list is emptied only once the file is: a failed write must not look like success.
    if (!hsc_.clear(hscPath_)) {
        platform_.messages.show(this, hsc_.errorText() + u"\nDie Einträge bleiben erhalten."_qs,
                                failureTitle, MsgIcon::Exclamation, MsgButtons::Ok);
        return;
    }
    List1->clear();
}

void TopTenWindow::timerhighscore_Timer()
{
    setWindowTitle(hsc_.nextBannerCaption());
}

void TopTenWindow::Form_Resize()
{
    update();
    // The window is resized once, when it is shown: that is when a fresh result is applauded.
    if (!state_.topTenFromMenu && state_.soundOn && !applausePlayed_) {
        applausePlayed_ = true;
        platform_.sound.play(u"applause"_qs);
    }
}

void TopTenWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

TopTenLists::TopTenLists(GameState& state, Platform& platform, const PictureStore& pictures,
                         QWidget* owner)
    : state_(state)
    , platform_(platform)
    , pictures_(pictures)
    , owner_(owner)
{}

void TopTenLists::ProcessTopTen(const QString& hscPath, const QString& levelTitle)
{
    if (state_.topTenFromMenu) {
        if (!hsc_.load(hscPath))
            showFailure({});
        else if (hsc_.isEmpty())
            showSorry(u"Hier wurde noch kein Spiel eingetragen !"_qs);
        else
            showWindow(hscPath, caption_, -1, false);
        return;
    }

    const TopTenEntry fresh = freshEntry(state_.movesSingle, state_.elapsedText,
                                      platform_.date.today(), state_.playerName);
    switch (hsc_.enterResult(hscPath, fresh)) {
    case TopTenList::Entry::TooWeak: showSorry(u"Reicht leider nicht für die TOP TEN !"_qs); return;
    case TopTenList::Entry::Failed:
        // No congratulation and no "checker" for a result that did not reach the disk.
        showFailure(u"Das Ergebnis wurde nicht eingetragen."_qs);
        return;
    case TopTenList::Entry::Entered: break;
    }
    // A full path: "checker" is heard even with the cues switched off.
    platform_.sound.play(platform_.paths.soundFolder + u"/checker.WAV"_qs);

    state_.topTenFromMenu = false;
    hsc_.bannerPos = 1;
    showWindow(hscPath, hsc_.bannerText.left(bannerFirstCaptionLength), hsc_.rankText.toInt() - 1,
               true);
}

void TopTenLists::showWindow(const QString& hscPath, const QString& caption, qsizetype selectedLine,
                             bool scrolling)
{
    auto* window = new TopTenWindow(state_, platform_, pictures_, hsc_, hscPath, owner_);
    window_ = window;
    window->FillTopTenList();
    if (selectedLine >= 0)
        window->List1->setCurrentRow(static_cast<int>(selectedLine));
    window->setWindowTitle(caption);
    if (scrolling) {
        // A screen reader calls the window by the whole banner, once: the scrolling caption would
        // be read as whatever part of it is on show.
        const QString& banner = hsc_.bannerText;
        const qsizetype arrows = banner.lastIndexOf(u">>>>>"_qs);
        window->setAccessibleName((arrows < 0 ? banner : banner.left(arrows)).trimmed());
        window->timerhighscore->start();
    }
    window->exec();
    delete window_;
}

void TopTenLists::showSorry(const QString& text)
{
    platform_.messages.show(owner_, text, sorryTitle, MsgIcon::Exclamation, MsgButtons::Ok);
}

void TopTenLists::showFailure(const QString& consequence)
{
    QString text = hsc_.errorText();
    if (!consequence.isEmpty())
        text += u'\n' + consequence;
    platform_.messages.show(owner_, text, failureTitle, MsgIcon::Exclamation, MsgButtons::Ok);
}
