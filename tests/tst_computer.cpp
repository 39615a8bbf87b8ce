// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer as player 2: what it remembers and chooses, and how it plays its turns on a game.
#include "game/ComputerMemory.h"
#include "game/ComputerOpponent.h"
#include "game/Game.h"
#include "game/Level.h"
#include "platform/RandomSource.h"
#include "platform/SoundPlayer.h"

#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

class SilentSound final : public SoundPlayer {
public:
    void play(const QString&) override {}
};

const ComputerStrength perfect{u"perfect"_s, 1, 0, boardSize, 0};

// A card turned face up, as the table saw it.
struct Reveal {
    int card;
    int face;
    bool byComputer;
    bool secondOfMove;
    bool pair = false;
};

// A two-player game against the computer, and a person who turns cards at random.
struct Table {
    explicit Table(const ComputerStrength& strength, std::uint64_t start = 1)
        : dealing(start)
        , computerDraws(start + 1)
        , personDraws(start + 2)
        , game(sound, dealing)
        , computer(game, strength, computerDraws)
    {
        computer.setCardDelay(0ms);
        QObject::connect(&game, &Game::cardChanged, [this](int card) {
            const int face = game.shownFace(card);
            if (face < 0 || game.setup().single)
                return;
            const bool secondOfMove = !reveals.empty() && !reveals.back().secondOfMove;
            const bool byComputer = !personActing;
            // The computer turns cards only in its own move, and the person only outside it.
            if (computer.moving() != byComputer || game.player1ToMove() == byComputer)
                outOfTurn.push_back(card);
            reveals.push_back({card, face, byComputer, secondOfMove});
            seenBefore[static_cast<std::size_t>(card)] = true;
        });
        QObject::connect(&game, &Game::pairFound, [this] {
            if (!reveals.empty())
                reveals.back().pair = true;
        });
    }

    void deal(const Level& level, bool personBegins)
    {
        setup = {false, &level, {}, u"Person"_s, u"Computer"_s, personBegins};
        game.start(setup, true);
        reveals.clear();
        seenBefore.fill(false);
    }

    int faceOf(int card) const
    {
        return game.deal()[static_cast<std::size_t>(dealPosition(card, game.playCardCount()))];
    }
    std::vector<int> faceDown() const
    {
        std::vector<int> cards;
        for (int card = 0; card < boardSize; ++card)
            if (game.inPlay(card) && game.shownFace(card) == Game::back)
                cards.push_back(card);
        return cards;
    }

    void personTurns(int card)
    {
        personActing = true;
        game.turnCard(card);
        personActing = false;
    }
    // The person's part: a miss on show is turned back, then random cards while it is player 1's
    // move.
    void personMoves()
    {
        game.turnMissBack();
        while (!game.gameOver() && game.player1ToMove() && !game.turnBackVisible()) {
            const std::vector<int> cards = faceDown();
            personTurns(cards[static_cast<std::size_t>(
                randomBetween(personDraws, 0, static_cast<std::int16_t>(cards.size() - 1)))]);
        }
    }
    // Runs the events until the computer's pause has surely ended: its timer waits 0 ms.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // The person and the computer in turn, the computer at its own pace, to the end of the game.
    void playToTheEnd()
    {
        for (int turns = 0; !game.gameOver() && turns < 1000; ++turns) {
            if (computer.moving())
                QTRY_VERIFY(!computer.moving());
            else
                personMoves();
        }
        QVERIFY(game.gameOver());
    }

    SilentSound sound;
    Mt19937RandomSource dealing;
    Mt19937RandomSource computerDraws;
    Mt19937RandomSource personDraws;
    Game game;
    ComputerOpponent computer;
    GameSetup setup;
    bool personActing = false;
    std::vector<Reveal> reveals;
    std::vector<int> outOfTurn;
    std::array<bool, boardSize> seenBefore{};
};

// What a memory chose, against what it knew just before.
struct Check {
    std::array<int, boardSize> recalled;
    bool knewAPair;
    bool knewEveryCard;
};

Check knowledgeOf(const ComputerMemory& memory, const std::vector<int>& faceDown)
{
    Check check{};
    std::array<int, boardSize> faces{};
    check.knewEveryCard = true;
    for (int card = 0; card < boardSize; ++card)
        check.recalled[static_cast<std::size_t>(card)] = memory.recalled(card);
    for (int card : faceDown) {
        const int face = memory.recalled(card);
        if (face == ComputerMemory::unknown)
            check.knewEveryCard = false;
        else if (++faces[static_cast<std::size_t>(face)] == 2)
            check.knewAPair = true;
    }
    return check;
}

const Level& levelOf(int pairs)
{
    return *Level::forCardCount(2 * pairs);
}

} // namespace

class TestComputer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void strengthsBehaveAsTheReadmeSays_data();
    void strengthsBehaveAsTheReadmeSays();
    void strengthNames();
    void knownCardsWereShownThereAndChanceIsChance_data();
    void knownCardsWereShownThereAndChanceIsChance();
    void perfectMemoryTakesEveryKnownPair_data();
    void perfectMemoryTakesEveryKnownPair();
    void strongerStrengthsFindMorePairs();

    void playsAWholeGameToTheEnd_data();
    void playsAWholeGameToTheEnd();
    void pairLetsItMoveAgain();
    void noCardIsTurnedOnceStopped_data();
    void noCardIsTurnedOnceStopped();
    void itsMissWaitsForThePersonsTurnBack();
};

void TestComputer::strengthsBehaveAsTheReadmeSays_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("note");
    QTest::addColumn<double>("forget");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<double>("overlook");
    // The figures of the README.
    QTest::newRow("leicht") << u"leicht"_s << 0.5 << 0.01 << 20 << 0.1;
    QTest::newRow("mittel") << u"mittel"_s << 0.65 << 0.005 << 30 << 0.05;
    QTest::newRow("schwer") << u"schwer"_s << 0.95 << 0.002 << 40 << 0.02;
}

// Each chance measured from the memory's behaviour over many draws, within four standard
// deviations of the figure.
void TestComputer::strengthsBehaveAsTheReadmeSays()
{
    QFETCH(QString, name);
    QFETCH(double, note);
    QFETCH(double, forget);
    QFETCH(int, capacity);
    QFETCH(double, overlook);
    const ComputerStrength* strength = ComputerStrength::forName(name);
    QVERIFY(strength);
    Mt19937RandomSource random(5);
    ComputerMemory memory(*strength, random);
    const auto near = [](int hits, int trials, double p) {
        const double expected = trials * p;
        return std::abs(hits - expected) <= 4 * std::sqrt(trials * p * (1 - p)) + 1;
    };
    const auto noteSurely = [&](int card, int face) {
        while (memory.recalled(card) != face)
            memory.seen(card, face);
    };

    // Noting a card shown once.
    const int trials = 20000;
    int noted = 0;
    for (int i = 0; i < trials; ++i) {
        memory.clear();
        memory.seen(7, 3);
        noted += memory.recalled(7) == 3;
    }
    QVERIFY2(near(noted, trials, note), qPrintable(u"noted %1 of %2"_s.arg(noted).arg(trials)));

    // Forgetting over one move.
    int held = 0;
    int forgotten = 0;
    for (int round = 0; round < 2000; ++round) {
        memory.clear();
        for (int card = 0; card < capacity; ++card)
            noteSurely(card, card / 2);
        memory.moveEnded();
        held += capacity;
        forgotten += capacity - memory.recalledCount();
    }
    QVERIFY2(near(forgotten, held, forget),
             qPrintable(u"forgot %1 of %2"_s.arg(forgotten).arg(held)));

    // No more than the capacity: the card noted longest ago goes first.
    memory.clear();
    for (int card = 0; card < boardSize; ++card)
        noteSurely(card, card / 2);
    QCOMPARE(memory.recalledCount(), capacity);
    QCOMPARE(memory.recalled(boardSize - capacity - 1), ComputerMemory::unknown);
    QCOMPARE(memory.recalled(boardSize - capacity), (boardSize - capacity) / 2);

    // Overlooking a known pair, and the known match of a first card turned by chance.
    const std::vector<int> faceDown{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::vector<int> afterFirst(faceDown.begin() + 1, faceDown.end());
    int pairsTaken = 0;
    int matchesTaken = 0;
    memory.clear();
    noteSurely(0, 0);
    noteSurely(1, 0);
    for (int i = 0; i < trials; ++i)
        pairsTaken += memory.chooseFirst(faceDown).expectedFace == 0;
    memory.clear();
    noteSurely(1, 0);
    for (int i = 0; i < trials; ++i)
        matchesTaken += memory.chooseSecond(afterFirst, 0, 0).card == 1;
    QVERIFY2(near(pairsTaken, trials, 1 - overlook),
             qPrintable(u"took %1 of %2 pairs"_s.arg(pairsTaken).arg(trials)));
    QVERIFY2(near(matchesTaken, trials, 1 - overlook),
             qPrintable(u"took %1 of %2 matches"_s.arg(matchesTaken).arg(trials)));
}

void TestComputer::strengthNames()
{
    QCOMPARE(ComputerStrength::forName(u"leicht"), &ComputerStrength::easy());
    QCOMPARE(ComputerStrength::forName(u"mittel"), &ComputerStrength::medium());
    QCOMPARE(ComputerStrength::forName(u"schwer"), &ComputerStrength::hard());
    QCOMPARE(ComputerStrength::forName(u""), nullptr);
    QCOMPARE(ComputerStrength::forName(u"extrem"), nullptr);
}

void TestComputer::knownCardsWereShownThereAndChanceIsChance_data()
{
    QTest::addColumn<QString>("strength");
    for (const char* name : {"leicht", "mittel", "schwer", "perfect"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Many seeded games against the random person, the computer stepped card by card. Every card it
// turns as one it knows had been shown there with that face; a first card without a known pair is
// one it does not know; and its second cards chosen by chance find the match no more often than
// chance does: it never looks at a face-down card.
void TestComputer::knownCardsWereShownThereAndChanceIsChance()
{
    QFETCH(QString, strength);
    const ComputerStrength& chosen =
        strength == u"perfect"_s ? perfect : *ComputerStrength::forName(strength);
    double expectedHits = 0;
    double variance = 0;
    int hits = 0;
    int knownCards = 0;
    for (std::uint64_t start = 1; start <= 30; ++start) {
        Table t(chosen, start);
        t.deal(levelOf(42), start % 2 == 0);
        while (!t.game.gameOver()) {
            if (!t.computer.moving()) {
                t.personMoves();
                continue;
            }
            const std::vector<int> faceDown = t.faceDown();
            const Check before = knowledgeOf(t.computer.memory(), faceDown);
            const std::size_t turned = t.reveals.size();
            const bool firstCard = t.game.cardsTurnedInMove() == 0;
            const auto seenBefore = t.seenBefore;
            QVERIFY(t.computer.turnNextCard());
            QCOMPARE(t.reveals.size(), turned + 1);
            const Reveal& r = t.reveals.back();
            QVERIFY(r.byComputer);
            const int recalled = before.recalled[static_cast<std::size_t>(r.card)];
            if (recalled != ComputerMemory::unknown) {
                ++knownCards;
                QCOMPARE(r.face, recalled);
                QVERIFY(seenBefore[static_cast<std::size_t>(r.card)]);
            } else if (!firstCard) {
                // A second card by chance: the match was among the cards it did not know, or not.
                const int first = t.reveals[turned - 1].card;
                const int firstFace = t.faceOf(first);
                const auto unknownCards = std::ranges::count_if(faceDown, [&](int card) {
                    return before.recalled[static_cast<std::size_t>(card)]
                           == ComputerMemory::unknown;
                });
                const bool matchUnknown = std::ranges::any_of(faceDown, [&](int card) {
                    return t.faceOf(card) == firstFace
                           && before.recalled[static_cast<std::size_t>(card)]
                                  == ComputerMemory::unknown;
                });
                const double p = matchUnknown ? 1.0 / static_cast<double>(unknownCards) : 0.0;
                expectedHits += p;
                variance += p * (1 - p);
                hits += r.face == firstFace;
            }
            if (firstCard && !before.knewAPair && !before.knewEveryCard)
                QCOMPARE(recalled, ComputerMemory::unknown);
        }
        QVERIFY(t.outOfTurn.empty());
    }
    QVERIFY(knownCards > 0);
    QVERIFY2(std::abs(hits - expectedHits) <= 4 * std::sqrt(variance) + 1,
             qPrintable(u"%1 chance matches, %2 expected"_s.arg(hits).arg(expectedHits)));
}

void TestComputer::perfectMemoryTakesEveryKnownPair_data()
{
    QTest::addColumn<int>("pairs");
    for (int pairs : {18, 30, 42})
        QTest::addRow("%d pairs", pairs) << pairs;
}

// The table's own record of every face shown: whenever it holds both cards of a pair still face
// down as the computer begins a move, the move turns a pair it knew; whenever it holds the match
// of the computer's first card, the second card is that match.
void TestComputer::perfectMemoryTakesEveryKnownPair()
{
    QFETCH(int, pairs);
    int knownPairs = 0;
    int knownMatches = 0;
    for (std::uint64_t start = 1; start <= 20; ++start) {
        Table t(perfect, start);
        t.deal(levelOf(pairs), start % 2 == 1);
        const auto knownMatch = [&](int card) {
            for (int other : t.faceDown())
                if (other != card && t.seenBefore[static_cast<std::size_t>(other)]
                    && t.faceOf(other) == t.faceOf(card))
                    return other;
            return -1;
        };
        while (!t.game.gameOver()) {
            if (!t.computer.moving()) {
                t.personMoves();
                continue;
            }
            const std::vector<int> faceDown = t.faceDown();
            const auto seenBefore = t.seenBefore;
            const bool pairKnown = std::ranges::any_of(faceDown, [&](int card) {
                return seenBefore[static_cast<std::size_t>(card)] && knownMatch(card) != -1;
            });
            QVERIFY(t.computer.turnNextCard());
            const int first = t.reveals.back().card;
            const int match = knownMatch(first);
            if (pairKnown) {
                ++knownPairs;
                QVERIFY(seenBefore[static_cast<std::size_t>(first)]);
            }
            QVERIFY(t.computer.turnNextCard());
            if (match != -1) {
                ++knownMatches;
                QCOMPARE(t.reveals.back().card, match);
            }
        }
    }
    QVERIFY(knownPairs > 0);
    QVERIFY(knownMatches > knownPairs); // first cards by chance found known matches too
}

// Over the same seeded games against the random person, a stronger memory finds more pairs.
void TestComputer::strongerStrengthsFindMorePairs()
{
    std::vector<int> found;
    for (const ComputerStrength* strength :
         {&ComputerStrength::easy(), &ComputerStrength::medium(), &ComputerStrength::hard()}) {
        int pairs = 0;
        for (std::uint64_t start = 1; start <= 100; ++start) {
            Table t(*strength, start);
            t.deal(levelOf(30), start % 2 == 1);
            while (!t.game.gameOver())
                if (!t.computer.turnNextCard())
                    t.personMoves();
            pairs += t.game.player2Score().found;
        }
        found.push_back(pairs);
    }
    QVERIFY2(found[0] < found[1] && found[1] < found[2],
             qPrintable(u"pairs found: %1, %2, %3"_s.arg(found[0]).arg(found[1]).arg(found[2])));
}

void TestComputer::playsAWholeGameToTheEnd_data()
{
    QTest::addColumn<int>("pairs");
    QTest::addColumn<bool>("personBegins");
    QTest::newRow("18 pairs, the person begins") << 18 << true;
    QTest::newRow("30 pairs, the computer begins") << 30 << false;
    QTest::newRow("42 pairs, the person begins") << 42 << true;
}

// The computer at its own pace (no pause) against the person, to the end: each turned its cards
// only in its own move, the counters hold every move and pair, and the tally credits the winner.
void TestComputer::playsAWholeGameToTheEnd()
{
    QFETCH(int, pairs);
    QFETCH(bool, personBegins);
    Table t(ComputerStrength::medium(), static_cast<std::uint64_t>(pairs));
    QSignalSpy moving(&t.computer, &ComputerOpponent::movingChanged);
    t.deal(levelOf(pairs), personBegins);
    QCOMPARE(t.computer.moving(), !personBegins);
    t.playToTheEnd();

    QVERIFY(t.outOfTurn.empty());
    QVERIFY(!t.computer.moving());
    QCOMPARE(moving.last().first().toBool(), false);
    QCOMPARE(t.reveals.front().byComputer, !personBegins);
    int moves[2] = {0, 0};
    int found[2] = {0, 0};
    for (const Reveal& r : t.reveals) {
        moves[r.byComputer] += r.secondOfMove;
        found[r.byComputer] += r.pair;
    }
    QCOMPARE(int{t.game.player1Score().moves}, moves[0]);
    QCOMPARE(int{t.game.player2Score().moves}, moves[1]);
    QCOMPARE(int{t.game.player1Score().found}, found[0]);
    QCOMPARE(int{t.game.player2Score().found}, found[1]);
    QCOMPARE(found[0] + found[1], pairs);
    QVERIFY(found[1] > 0);
    const AwardTo to = awardWinner(t.game.player1Score(), t.game.player2Score());
    QCOMPARE(int{t.game.tally().player1}, to == AwardTo::Player2 ? 0 : 1);
    QCOMPARE(int{t.game.tally().player2}, to == AwardTo::Player1 ? 0 : 1);
}

// After each pair of its own that does not end the game, the next card is the computer's again.
void TestComputer::pairLetsItMoveAgain()
{
    Table t(ComputerStrength::hard(), 3);
    t.deal(levelOf(30), true);
    t.playToTheEnd();
    int pairsFollowed = 0;
    for (std::size_t i = 0; i + 1 < t.reveals.size(); ++i)
        if (t.reveals[i].byComputer && t.reveals[i].pair) {
            QVERIFY(t.reveals[i + 1].byComputer);
            ++pairsFollowed;
        }
    QVERIFY(pairsFollowed > 0);
}

void TestComputer::noCardIsTurnedOnceStopped_data()
{
    QTest::addColumn<int>("cardsOfItsMove"); // turned before what happens
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("turnsOn");
    QTest::newRow("nothing stops it (the events run long enough)") << 0 << u"nothing"_s << true;
    QTest::newRow("stop before its first card") << 0 << u"stop"_s << false;
    QTest::newRow("stop between its cards") << 1 << u"stop"_s << false;
    QTest::newRow("new deal between its cards, the person begins") << 1 << u"deal"_s << false;
    QTest::newRow("a single player's game") << 1 << u"single"_s << false;
}

// The end of the program stops the computer; a new deal or a single player's game ends its move.
// Either way no card of it is turned afterwards, and a stopped computer plays on once started.
void TestComputer::noCardIsTurnedOnceStopped()
{
    QFETCH(int, cardsOfItsMove);
    QFETCH(QString, what);
    QFETCH(bool, turnsOn);
    Table t(ComputerStrength::medium());
    t.deal(levelOf(18), false);
    QVERIFY(t.computer.moving());
    if (cardsOfItsMove == 1)
        QVERIFY(t.computer.turnNextCard()); // as its pause's end does; the next pause begins
    QCOMPARE(t.reveals.size(), static_cast<std::size_t>(cardsOfItsMove));
    if (what == u"stop"_s) {
        t.computer.stop();
    } else if (what == u"deal"_s) {
        t.game.start(t.setup, false); // the starter alternates: the person begins
    } else if (what == u"single"_s) {
        GameSetup single;
        t.game.start(single, true);
    }
    const std::size_t turned = t.reveals.size();
    const int faceDown = static_cast<int>(t.faceDown().size());
    t.settle();
    QCOMPARE(t.reveals.size() > turned, turnsOn);
    if (turnsOn)
        return;
    QVERIFY(!t.computer.moving());
    QCOMPARE(static_cast<int>(t.faceDown().size()), faceDown);
    if (what == u"stop"_s) {
        t.computer.start();
        QVERIFY(t.computer.moving());
        QTRY_VERIFY(t.reveals.size() >= turned + 2 - static_cast<std::size_t>(cardsOfItsMove));
    }
}

// Its miss stays on show until the person turns it back, and so does the person's own miss: the
// computer begins no move while a miss is on show.
void TestComputer::itsMissWaitsForThePersonsTurnBack()
{
    Table t(ComputerStrength::easy(), 2);
    t.deal(levelOf(18), false);
    QTRY_VERIFY(t.game.turnBackVisible());
    QVERIFY(t.game.player1ToMove() && t.game.player2Marked());
    const Reveal missed[2] = {t.reveals.end()[-2], t.reveals.end()[-1]};
    QVERIFY(missed[0].byComputer && missed[1].byComputer && missed[0].face != missed[1].face);
    const std::size_t turned = t.reveals.size();
    t.settle();
    QVERIFY(!t.computer.moving());
    QVERIFY(t.game.turnBackVisible());
    QCOMPARE(t.game.shownFace(missed[0].card), missed[0].face);
    QCOMPARE(t.game.shownFace(missed[1].card), missed[1].face);

    t.game.turnMissBack();
    QVERIFY(t.game.player1Marked());
    // The person misses in turn: two face-down cards of different faces.
    const std::vector<int> cards = t.faceDown();
    const int first = cards.front();
    const int second =
        *std::ranges::find_if(cards, [&](int card) { return t.faceOf(card) != t.faceOf(first); });
    t.personTurns(first);
    t.personTurns(second);
    QVERIFY(t.game.turnBackVisible() && !t.game.player1ToMove());
    t.settle();
    QVERIFY(!t.computer.moving());
    QCOMPARE(t.reveals.size(), turned + 2);

    t.game.turnMissBack();
    QVERIFY(t.computer.moving());
    QTRY_VERIFY(t.reveals.size() == turned + 4 || t.game.turnBackVisible());
    QVERIFY(t.reveals.back().byComputer);
    QVERIFY(t.outOfTurn.empty());
}

QTEST_GUILESS_MAIN(TestComputer)
#include "tst_computer.moc"
