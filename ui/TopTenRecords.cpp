// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/TopTenRecords.h"

#include "game/Cue.h"
#include "game/Level.h"
#include "highscore/ListNames.h"
#include "highscore/Ranking.h"
#include "platform/DateSource.h"
#include "platform/MessageBox.h"
#include "platform/Platform.h"
#include "platform/SoundPlayer.h"
#include "ui/texts/MessageTexts.h"
#include "ui/texts/SpokenTexts.h"
#include "ui/texts/TopTenTexts.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QScopeGuard>
#include <QTimer>

namespace {
// How often a busy list is tried again while waiting for it.
constexpr std::chrono::milliseconds busyRetry{50};
} // namespace

TopTenRecords::TopTenRecords(Platform& platform, SoundPlayer& cues, const PictureStore& pictures,
                             QWidget* owner)
    : platform_(platform)
    , cues_(cues)
    , pictures_(pictures)
    , owner_(owner)
{
    // Never waits on the lock itself: waiting is done here, with the window kept alive.
    records_.setLockTimeout(std::chrono::milliseconds(0));
}

QString TopTenRecords::pathOf(const Level& level) const
{
    return topTenPath(level, platform_.paths.recordsFolder);
}

void TopTenRecords::showList(const Level& level)
{
    const QString listPath = pathOf(level);
    const TopTenList::Contents list = records_.load(listPath);
    if (!list.ok())
        showFailure(list.failure);
    else if (list.empty)
        showSorry(texts::noEntriesYet());
    else
        showWindow(listPath, list.entriesText, texts::listCaption(texts::levelTitle(level)));
}

void TopTenRecords::enterResult(const Level& level, int moves, const QString& time,
                                const QString& playerName, const QString& news)
{
    news_ = news;
    const auto forgetNews = qScopeGuard([this] { news_.clear(); }); // never told to a later window
    const QString listPath = pathOf(level);
    const TopTenEntry fresh = freshEntry(moves, time, platform_.date.today(), playerName);
    const TopTenList::EntryOutcome outcome = enterWhenFree(level, listPath, fresh);
    switch (outcome.kind) {
    case TopTenList::Entry::Busy: return; // the player chose to give the result up
    case TopTenList::Entry::TooWeak: showSorry(texts::notInTopTen()); return;
    case TopTenList::Entry::Failed:
        // No congratulation and no "checker" for a result that did not reach the disk.
        showFailure(outcome.failure, texts::resultNotEntered());
        return;
    case TopTenList::Entry::Entered: break;
    }
    playCue(Cue::resultSaved, cues_, platform_.sound);

    showWindow(listPath, outcome.entriesText, {}, outcome.place - 1,
               texts::banner(playerName, outcome.place, texts::levelTitle(level)));
}

TopTenList::EntryOutcome TopTenRecords::enterWhenFree(const Level& level, const QString& listPath,
                                                      const TopTenEntry& fresh)
{
    for (;;) {
        TopTenList::EntryOutcome outcome = waitForList(listPath, fresh);
        if (outcome.kind != TopTenList::Entry::Busy)
            return outcome;
        if (showMessage(texts::listBusy(texts::levelTitle(level)), texts::topTenTitle(),
                        MsgIcon::Question, MsgButtons::RetryCancel)
            != MsgResult::Retry)
            return outcome;
    }
}

TopTenList::EntryOutcome TopTenRecords::waitForList(const QString& listPath,
                                                    const TopTenEntry& fresh)
{
    TopTenList::EntryOutcome outcome = records_.enterResult(listPath, fresh);
    if (outcome.kind != TopTenList::Entry::Busy)
        return outcome;
    // Tried from a timer in an event loop of its own, so that the window keeps painting and the
    // desktop never finds it hanging. The player's input waits until the result is settled: a
    // new game or a closed window meanwhile would pull the ground from under it.
    QEventLoop loop;
    QTimer retry;
    const QDeadlineTimer patience(busyPatience_);
    QObject::connect(&retry, &QTimer::timeout, &loop, [&] {
        outcome = records_.enterResult(listPath, fresh);
        if (outcome.kind != TopTenList::Entry::Busy || patience.hasExpired())
            loop.quit();
    });
    retry.start(busyRetry);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    QApplication::restoreOverrideCursor();
    return outcome;
}

void TopTenRecords::showWindow(const QString& listPath, const QString& entriesText,
                               const QString& caption, int freshLine, const QString& banner)
{
    auto* window = new TopTenWindow(platform_, pictures_, records_, listPath, entriesText, owner_);
    window_ = window;
    window->tellOnOpening(std::exchange(news_, {}));
    window->fillList();
    if (freshLine >= 0)
        window->selectLine(freshLine);
    if (banner.isEmpty()) {
        window->setWindowTitle(caption);
    } else {
        window->showBanner(banner);
        playCue(Cue::topTenBanner, cues_, platform_.sound);
    }
    window->exec();
    delete window_;
}

MsgResult TopTenRecords::showMessage(const QString& text, const QString& title, MsgIcon icon,
                                     MsgButtons buttons)
{
    const QString news = std::exchange(news_, {});
    if (news.isEmpty())
        return platform_.messages.show(owner_, text, title, icon, buttons);
    return platform_.messages.showNamed(texts::newsFirst(news, title.simplified()), owner_, text,
                                        title, icon, buttons);
}

void TopTenRecords::showSorry(const QString& text)
{
    showMessage(text, texts::sorryTitle(), MsgIcon::Exclamation, MsgButtons::Ok);
}

void TopTenRecords::showFailure(const QString& failure, const QString& consequence)
{
    QString text = failure;
    if (!consequence.isEmpty())
        text += u'\n' + consequence;
    showMessage(text, texts::errorTitle(), MsgIcon::Exclamation, MsgButtons::Ok);
}
