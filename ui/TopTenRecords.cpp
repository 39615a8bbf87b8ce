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

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
const QString sorryTitle = u"SORRY"_s;
const QString failureTitle = u"FEHLER !"_s;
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
        showSorry(u"Hier wurde noch kein Spiel eingetragen !"_s);
    else
        showWindow(listPath, list.entriesText,
                   u"TOP TEN für die Spielstärke   :  "_s + level.title);
}

void TopTenRecords::enterResult(const Level& level, int moves, const QString& time,
                                const QString& playerName)
{
    const QString listPath = pathOf(level);
    const TopTenEntry fresh = freshEntry(moves, time, platform_.date.today(), playerName);
    const TopTenList::EntryOutcome outcome = enterWhenFree(level, listPath, fresh);
    switch (outcome.kind) {
    case TopTenList::Entry::Busy: return; // the player chose to give the result up
    case TopTenList::Entry::TooWeak: showSorry(u"Reicht leider nicht für die TOP TEN !"_s); return;
    case TopTenList::Entry::Failed:
        // No congratulation and no "checker" for a result that did not reach the disk.
        showFailure(outcome.failure, u"Das Ergebnis wurde nicht eingetragen."_s);
        return;
    case TopTenList::Entry::Entered: break;
    }
    playCue(Cue::resultSaved, cues_, platform_.sound, platform_.paths.soundFolder);

    showWindow(listPath, outcome.entriesText, {}, outcome.place - 1,
               bannerText(playerName, QString::number(outcome.place), level.title));
}

TopTenList::EntryOutcome TopTenRecords::enterWhenFree(const Level& level, const QString& listPath,
                                                      const TopTenEntry& fresh)
{
    for (;;) {
        TopTenList::EntryOutcome outcome = waitForList(listPath, fresh);
        if (outcome.kind != TopTenList::Entry::Busy)
            return outcome;
        const QString question =
            u"Ein anderes laufendes Spiel ändert gerade die TOP TEN-Liste „%1“ und ist damit noch "
            u"nicht fertig.\nMit „Wiederholen“ wartet dieses Spiel weiter, um das Ergebnis "
            u"einzutragen; mit „Abbrechen“ wird das Ergebnis nicht eingetragen."_s.arg(level.title);
        if (platform_.messages.show(owner_, question, u"TOP TEN"_s, MsgIcon::Question,
                                    MsgButtons::RetryCancel)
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

void TopTenRecords::showSorry(const QString& text)
{
    platform_.messages.show(owner_, text, sorryTitle, MsgIcon::Exclamation, MsgButtons::Ok);
}

void TopTenRecords::showFailure(const QString& failure, const QString& consequence)
{
    QString text = failure;
    if (!consequence.isEmpty())
        text += u'\n' + consequence;
    platform_.messages.show(owner_, text, failureTitle, MsgIcon::Exclamation, MsgButtons::Ok);
}
