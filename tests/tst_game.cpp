// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules without any window: dealing, turns, the clock, starts and the end of a game.
#include "GameCards.h"

#include "game/Clock.h"
#include "game/Cue.h"
#include "game/Dealing.h"
#include "game/Game.h"
#include "game/Level.h"
#include "game/PlayerName.h"
#include "platform/SwitchableSound.h"
#include "platform/doubles/PlatformDoubles.h"

#include <QSignalSpy>
#include <QtTest>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// A random source that replays fixed values, to pin down randomBetween's ends.
class FixedRandom final : public RandomSource {
public:
    // Each nextUnit call returns this same value, so a test can put the draw exactly at zero, at
    // one half or just under one.
    explicit FixedRandom(float v)
        : value(v)
    {}
    float nextUnit() override { return value; }
    float value;
};

// One game with its doubles, and the moves a test needs.
struct Table {
    // The default start value 7 gives every Table the same deal on every run;
    // wholeGamePlaysToItsEnd passes the card count instead, so each level gets its own repeatable
    // board.
    explicit Table(std::uint64_t randomStart = 7)
        : cues(sound)
        , random(randomStart)
        , game(cues, random)
    {}

    // The setup is kept in the member so later calls can restart with game.start(setup, false).
    // Only the level's address is stored, so the Level must stay alive as long as the setup is
    // used. The tests treat true as a start that comes after the dialog.
    void setUp(const Level& level, bool single, bool player1Starts = true)
    {
        setup = {single, &level, u"Spieler"_s, u"Anna"_s, u"Ben"_s, player1Starts};
        game.start(setup, true);
    }

    // Finds every pair in turn, without a miss.
    void findAllPairs()
    {
        // Each pair's two cards are turned one after the other, so every move finds a pair. For
        // example, 36 cards give 18 moves and 36 clicks.
        for (int p = 0; p < game.playCardCount() / 2; ++p) {
            game.turnCard(cardsOf(p).first);
            game.turnCard(cardsOf(p).second);
        }
    }

    // The member hides the free cardsOf from GameCards.h inside the struct, so the :: qualifier is
    // needed to reach it.
    std::pair<int, int> cardsOf(int pair) const { return ::cardsOf(game, pair); }

    // Members are built in the order they are declared. The recorder comes first, then the switch
    // that wraps it, then the random source, and then the game that takes both.
    RecordingSoundPlayer sound;
    SwitchableSound cues;
    Mt19937RandomSource random;
    Game game;
    // Holds the last setup passed to setUp. Tests change it, or pass it again, to start new games.
    GameSetup setup;
};

} // namespace

// Each slot with a _data partner runs once for every row its partner adds.
class TestGame : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void randomBetweenStaysInRange_data();
    void randomBetweenStaysInRange();
    void dealingGivesEveryPairTwice_data();
    void dealingGivesEveryPairTwice();
    void boardGeometry_data();
    void boardGeometry();
    void startShowsOnlyTheLevelFaceDown_data();
    void startShowsOnlyTheLevelFaceDown();

    void wholeGamePlaysToItsEnd_data();
    void wholeGamePlaysToItsEnd();
    void missPassesTurnButMarkerWaitsForTurnBack();
    void clicksThatChangeNothing_data();
    void clicksThatChangeNothing();
    void faceUpCardTurnsMissBack();
    void foundCardsAreTheMatchedPairs();
    void cuesFollowTheSoundSwitch();
    void switchSilencesTheCuesItsTableSays();

    void twoPlayerStartsAlternateAndKeepTally();
    void startInTheMiddleOfAMoveBeginsAfresh();
    void gameKeepsTheLevelItWasDealtWith();
    void singleGameEndStopsClockBeforeResultEntry();

    void nameFaults_data();
    void nameFaults();

    void clockTexts_data();
    void clockTexts();
    void clockNeverOverflows();
};

void TestGame::randomBetweenStaysInRange_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");
    QTest::addColumn<int>("expected");
    // This is the largest float below 1 (1 minus 2^-24). It checks that a draw at the very top
    // lands on hi and not on one past it.
    const float justBelowOne = 1.0f - 0x1.0p-24f;
    QTest::newRow("zero gives lo") << 0.0f << 0 << 83 << 0;
    QTest::newRow("almost one gives hi, never n") << justBelowOne << 0 << 83 << 83;
    QTest::newRow("almost one, 36 cards") << justBelowOne << 0 << 35 << 35;
    // Every row fits lo + floor(r × (hi − lo + 1)). Here 0.5 × 60 gives 30, and just under one
    // times 84 gives 83.
    QTest::newRow("middle") << 0.5f << 0 << 59 << 30;
    QTest::newRow("single value") << justBelowOne << 5 << 5 << 5;
}

void TestGame::randomBetweenStaysInRange()
{
    QFETCH(float, r);
    QFETCH(int, lo);
    QFETCH(int, hi);
    QFETCH(int, expected);
    FixedRandom random(r);
    // The bounds are narrowed to std::int16_t to match randomBetween's parameters; the result is
    // then compared as an int.
    QCOMPARE(randomBetween(random, static_cast<std::int16_t>(lo), static_cast<std::int16_t>(hi)),
             expected);
}

void TestGame::dealingGivesEveryPairTwice_data()
{
    QTest::addColumn<int>("n");
    // These are the three card counts the levels use in the rows of
    // startShowsOnlyTheLevelFaceDown.
    for (int n : {36, 60, 84})
        QTest::addRow("%d cards", n) << n;
}

void TestGame::dealingGivesEveryPairTwice()
{
    QFETCH(int, n);
    // Two hundred seeds are tried, so a deal that drops or doubles a pair for only some seeds
    // still fails.
    for (std::uint64_t start = 1; start <= 200; ++start) {
        Mt19937RandomSource random(start);
        const Deal deal = dealPairs(static_cast<std::int16_t>(n), random);
        // There is one counter per pair index; 36 cards give 18 counters, each starting at zero.
        QList<int> count(n / 2, 0);
        // The deal covers the whole board but is indexed by deal position; only positions below n
        // hold a pair, and the rest must be noCard.
        for (int pos = 0; pos < boardSize; ++pos) {
            const int pair = deal[static_cast<std::size_t>(pos)];
            if (pos >= n) {
                QCOMPARE(pair, noCard);
                continue;
            }
            // The message names the position, so a failure points at the place that broke.
            QVERIFY2(pair >= 0 && pair < n / 2, qPrintable(u"position %1"_s.arg(pos)));
            ++count[pair];
        }
        // Every pair index must appear exactly twice, no more and no fewer.
        QCOMPARE(count, QList<int>(n / 2, 2));
    }
    // Different seeds deal different boards.
    Mt19937RandomSource a(1), b(2);
    // Both sources start from fixed seeds, so this comparison gives the same outcome on every run.
    QVERIFY(dealPairs(static_cast<std::int16_t>(n), a)
            != dealPairs(static_cast<std::int16_t>(n), b));
}

void TestGame::boardGeometry_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    // The rows imply six rows per column, with column = card / 6 and row = card % 6. For example,
    // 83 gives column 13, row 5, and 24 gives column 4, row 0.
    QTest::newRow("lowest of leftmost column") << 5 << 0 << 5;
    QTest::newRow("top of second column") << 6 << 1 << 0;
    QTest::newRow("lowest of rightmost column") << 83 << 13 << 5;
    QTest::newRow("first card of the easy level") << 24 << 4 << 0;
}

void TestGame::boardGeometry()
{
    QFETCH(int, card);
    QFETCH(int, column);
    QFETCH(int, row);
    QCOMPARE(cardColumn(card), column);
    QCOMPARE(cardRow(card), row);
}

void TestGame::startShowsOnlyTheLevelFaceDown_data()
{
    QTest::addColumn<int>("cardCount");
    QTest::addColumn<int>("firstInPlay");
    QTest::addColumn<int>("lastInPlay");
    QTest::addColumn<int>("firstColumn");
    QTest::addColumn<int>("lastColumn");
    // The levels fill whole columns centred on the board. Thirty-six cards use six columns, places
    // 24 to 59, leaving four empty columns on each side.
    QTest::newRow("Leicht") << 36 << 24 << 59 << 4 << 9;
    QTest::newRow("Mittel") << 60 << 12 << 71 << 2 << 11;
    QTest::newRow("Schwer") << 84 << 0 << 83 << 0 << 13;
}

void TestGame::startShowsOnlyTheLevelFaceDown()
{
    QFETCH(int, cardCount);
    QFETCH(int, firstInPlay);
    QFETCH(int, lastInPlay);
    QFETCH(int, firstColumn);
    QFETCH(int, lastColumn);
    Table t;
    // Before any game, the mosaic puts every place in play, so the columns in play span the full
    // board.
    t.game.dealStartupMosaic();
    for (int i = 0; i < boardSize; ++i) {
        QVERIFY(t.game.shownFace(i) >= 0); // the mosaic is all face up
        QVERIFY(t.game.inPlay(i));
    }
    QCOMPARE(t.game.firstColumnInPlay(), 0);
    QCOMPARE(t.game.lastColumnInPlay(), boardColumns - 1);
    // forCardCount is dereferenced, so each row's count must be one the levels know.
    t.setUp(*Level::forCardCount(cardCount), true);
    for (int i = 0; i < boardSize; ++i) {
        const bool inPlay = i >= firstInPlay && i <= lastInPlay;
        // Places in play start face down; the rest are hidden rather than shown as backs.
        QCOMPARE(t.game.shownFace(i), inPlay ? Game::back : Game::hidden);
        // The free cardInPlay must agree with the game's own inPlay for every place.
        QCOMPARE(cardInPlay(i, cardCount), inPlay);
        QCOMPARE(t.game.inPlay(i), inPlay);
    }
    // The first board place in play is where the deal starts, at deal position 0.
    QCOMPARE(dealPosition(firstInPlay, cardCount), 0);
    // The columns in play hold exactly the places in play.
    QCOMPARE(t.game.firstColumnInPlay(), firstColumn);
    QCOMPARE(t.game.lastColumnInPlay(), lastColumn);
    // For example, with 36 cards, 4 × 6 = 24 and (9 + 1) × 6 − 1 = 59.
    QCOMPARE(firstColumn * boardRows, firstInPlay);
    QCOMPARE((lastColumn + 1) * boardRows - 1, lastInPlay);
    // Indices just outside the board report not in play.
    QVERIFY(!t.game.inPlay(-1) && !t.game.inPlay(boardSize));
}

void TestGame::wholeGamePlaysToItsEnd_data()
{
    QTest::addColumn<int>("cardCount");
    QTest::addColumn<bool>("single");
    for (int n : {36, 60, 84}) {
        QTest::addRow("%d cards, one player", n) << n << true;
        QTest::addRow("%d cards, two players", n) << n << false;
    }
}

// Every pair is found after one deliberate miss, turned back alternately by the button and by a
// click on a face-up card; the counters, the turns and the end must add up.
void TestGame::wholeGamePlaysToItsEnd()
{
    QFETCH(int, cardCount);
    QFETCH(bool, single);
    // Seeding with the card count gives each level a different deal that still repeats from run to
    // run.
    Table t(static_cast<std::uint64_t>(cardCount));
    t.setUp(*Level::forCardCount(cardCount), single);
    QSignalSpy singleEnd(&t.game, &Game::singleGameOver);
    QSignalSpy twoEnd(&t.game, &Game::twoPlayerGameOver);
    const int pairs = cardCount / 2;
    // Index 0 counts player 1 and index 1 counts player 2, following the player1 flag below.
    int expectedMoves[2] = {0, 0};
    int expectedFound[2] = {0, 0};
    bool player1 = true;

    for (int p = 0; p < pairs; ++p) {
        const auto [a, b] = t.cardsOf(p);
        // Every pair but the last is preceded by a miss with the next pair's first card; the last
        // pair has no following pair to miss with.
        if (p + 1 < pairs) {
            const int other = t.cardsOf(p + 1).first;
            t.game.turnCard(a);
            t.game.turnCard(other);
            // The miss is charged to the player who made it, before the turn passes.
            ++expectedMoves[player1 ? 0 : 1];
            QVERIFY(t.game.turnBackVisible());
            // Only a two-player game passes the turn on a miss; a single player always stays to
            // move.
            if (!single)
                player1 = !player1;
            QCOMPARE(t.game.player1ToMove(), single ? true : player1);
            // Even pairs use the button. Odd pairs click the first card of pair 0, which has been
            // face up and found since the first round.
            if (p % 2 == 0) {
                t.game.turnMissBack();
            } else if (p > 0) {
                t.game.turnCard(t.cardsOf(0).first); // a found pair turns the miss back
            } else {
                t.game.turnMissBack();
            }
            QVERIFY(!t.game.turnBackVisible());
            // Turning back leaves both cards of the miss face down again.
            QCOMPARE(t.game.shownFace(a), Game::back);
            QCOMPARE(t.game.shownFace(other), Game::back);
        }
        t.game.turnCard(a);
        t.game.turnCard(b);
        ++expectedMoves[player1 ? 0 : 1];
        ++expectedFound[player1 ? 0 : 1];
        // The test expects a found card to show its pair index as its face.
        QCOMPARE(t.game.shownFace(a), p);
        QCOMPARE(t.game.shownFace(b), p);
    }

    QVERIFY(t.game.gameOver());
    if (single) {
        // Each of the pairs − 1 misses and each of the pairs finds counts one move. For example,
        // 18 pairs give 17 + 18 = 35.
        QCOMPARE(t.game.singleScore().moves, 2 * pairs - 1);
        QCOMPARE(t.game.singleScore().found, pairs);
        QCOMPARE(singleEnd.count(), 1);
        QCOMPARE(twoEnd.count(), 0);
        QVERIFY(!t.game.clockRunning());
    } else {
        QCOMPARE(t.game.player1Score().moves, expectedMoves[0]);
        QCOMPARE(t.game.player2Score().moves, expectedMoves[1]);
        QCOMPARE(t.game.player1Score().found, expectedFound[0]);
        QCOMPARE(t.game.player2Score().found, expectedFound[1]);
        QCOMPARE(t.game.player1Score().found + t.game.player2Score().found, pairs);
        QCOMPARE(twoEnd.count(), 1);
        QCOMPARE(singleEnd.count(), 0);
        // The last cue of a two-player ending is expected to be applause.
        QCOMPARE(t.sound.played.last(), u"applause"_s);
    }
    // A finished board ignores every click.
    const auto before = t.sound.played.size();
    for (int i = 0; i < boardSize; ++i)
        t.game.turnCard(i);
    QCOMPARE(t.sound.played.size(), before);
    QCOMPARE(singleEnd.count() + twoEnd.count(), 1);
}

void TestGame::missPassesTurnButMarkerWaitsForTurnBack()
{
    Table t;
    // This is a two-player game on the easy level, with player 1 starting.
    t.setUp(Level::easy(), false, true);
    QVERIFY(t.game.player1Marked() && !t.game.player2Marked());
    t.game.turnCard(t.cardsOf(0).first);
    t.game.turnCard(t.cardsOf(1).first);
    QVERIFY(!t.game.player1ToMove()); // the turn has passed at once
    QVERIFY(t.game.player1Marked() && !t.game.player2Marked());
    // The miss counts toward player 1, who made it, even though the turn has already passed.
    QCOMPARE(t.game.player1Score().moves, 1);
    t.game.turnMissBack();
    QVERIFY(!t.game.player1Marked() && t.game.player2Marked());
    QCOMPARE(t.game.player1Score().moves, 1); // turning back counts nothing
    QCOMPARE(t.game.player2Score().moves, 0);
    // A pair keeps the turn.
    t.game.turnCard(t.cardsOf(2).first);
    t.game.turnCard(t.cardsOf(2).second);
    QVERIFY(!t.game.player1ToMove());
    QCOMPARE(t.game.player2Score().found, 1);
}

void TestGame::clicksThatChangeNothing_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("same card twice") << u"one card up, click it again"_s;
    // Each row's string chooses the board state built below; the row names are only labels.
    QTest::newRow("found card while ready") << u"ready, click a found card"_s;
    QTest::newRow("found card with one card up") << u"one card up, click a found card"_s;
    QTest::newRow("face-down card while a miss is on show") << u"miss, click a face-down card"_s;
    QTest::newRow("start-up mosaic") << u"mosaic"_s;
    QTest::newRow("card outside the level") << u"hidden card"_s;
}

void TestGame::clicksThatChangeNothing()
{
    QFETCH(QString, situation);
    Table t;
    int click = -1;
    if (situation == u"mosaic") {
        t.game.dealStartupMosaic();
        // Any place works here, since every place is face up in the mosaic.
        click = 40;
    } else {
        // Pair 0 is found first in every other case, so a found card is there to click.
        t.setUp(Level::easy(), true);
        t.game.turnCard(t.cardsOf(0).first); // pair 0 found
        t.game.turnCard(t.cardsOf(0).second);
        if (situation.startsWith(u"one card up"))
            t.game.turnCard(t.cardsOf(1).first);
        if (situation.startsWith(u"miss")) {
            t.game.turnCard(t.cardsOf(1).first);
            t.game.turnCard(t.cardsOf(2).first);
        }
        // The choices are the face-up first card of pair 1, a still face-down card of pair 3,
        // place 0 (outside the easy level's places 24 to 59), or pair 0's found second card.
        click = situation == u"one card up, click it again"_s  ? t.cardsOf(1).first
                : situation == u"miss, click a face-down card" ? t.cardsOf(3).first
                : situation == u"hidden card"                  ? 0
                                                               : t.cardsOf(0).second;
    }
    // This snapshots everything the click could change: every face, the move count, the cards
    // turned in the move, the button and the cues played.
    std::array<int, boardSize> before{};
    for (int i = 0; i < boardSize; ++i)
        before[static_cast<std::size_t>(i)] = t.game.shownFace(i);
    const auto moves = t.game.singleScore().moves;
    const auto turned = t.game.cardsTurnedInMove();
    const auto turnBack = t.game.turnBackVisible();
    const auto cues = t.sound.played.size();

    t.game.turnCard(click);

    for (int i = 0; i < boardSize; ++i)
        QCOMPARE(t.game.shownFace(i), before[static_cast<std::size_t>(i)]);
    QCOMPARE(t.game.singleScore().moves, moves);
    QCOMPARE(t.game.cardsTurnedInMove(), turned);
    QCOMPARE(t.game.turnBackVisible(), turnBack);
    QCOMPARE(t.sound.played.size(), cues);
}

void TestGame::faceUpCardTurnsMissBack()
{
    Table t;
    t.setUp(Level::medium(), true);
    const auto [a, b] = t.cardsOf(0);
    t.game.turnCard(a);
    t.game.turnCard(t.cardsOf(1).first);
    QVERIFY(t.game.turnBackVisible());
    // Clicking a face-up card of the miss only turns the miss back; it does not start a new move.
    t.game.turnCard(a); // face up: works as the turn-back button
    QVERIFY(!t.game.turnBackVisible());
    QCOMPARE(t.game.shownFace(a), Game::back);
    // Only the miss counts; turning it back adds no move.
    QCOMPARE(t.game.singleScore().moves, 1);
    t.game.turnCard(a);
    t.game.turnCard(b);
    QCOMPARE(t.game.singleScore().found, 1);
}

void TestGame::foundCardsAreTheMatchedPairs()
{
    Table t;
    t.setUp(Level::easy(), false);
    // pairFound's arguments are recorded so their order can be checked.
    QSignalSpy pairs(&t.game, &Game::pairFound);
    const auto [a, b] = t.cardsOf(0);
    const int other = t.cardsOf(1).first;
    t.game.turnCard(a);
    QVERIFY(!t.game.cardFound(a)); // face up as the first card of the move
    t.game.turnCard(other);
    QVERIFY(!t.game.cardFound(a) && !t.game.cardFound(other)); // a miss on show
    // After the miss, player 2 moves and finds the pair, clicking b before a.
    t.game.turnMissBack();
    t.game.turnCard(b);
    t.game.turnCard(a);
    QVERIFY(t.game.cardFound(a) && t.game.cardFound(b));
    QCOMPARE(pairs.size(), 1);
    // The signal carries the two cards in the order they were clicked.
    QCOMPARE(pairs[0], (QVariantList{b, a}));
    QVERIFY(!t.game.cardFound(other));
    t.game.start(t.setup, false); // a new deal forgets the found cards
    QVERIFY(!t.game.cardFound(a) && !t.game.cardFound(b));
    t.game.dealStartupMosaic();
    QVERIFY(!t.game.cardFound(a)); // the mosaic shows faces, but nothing was found
}

void TestGame::cuesFollowTheSoundSwitch()
{
    Table t;
    t.setUp(Level::easy(), true);
    t.game.turnCard(t.cardsOf(0).first);
    t.game.turnCard(t.cardsOf(0).second);
    // Each turned card plays pop, and a found pair then adds yeah.
    QCOMPARE(t.sound.played, (QStringList{u"pop"_s, u"pop"_s, u"yeah"_s}));
    // With the switch off, nothing more is recorded, but the rules still run.
    t.cues.setOn(false);
    t.game.turnCard(t.cardsOf(1).first);
    t.game.turnCard(t.cardsOf(1).second);
    QCOMPARE(t.sound.played.size(), 3);
    QCOMPARE(t.game.singleScore().found, 2); // the game plays the same without sound
}

// With the loudspeaker switch off, only the cues that belong to the award and to a saved result
// are heard, each asked for by its bare name; every cue file is loaded ahead once.
void TestGame::switchSilencesTheCuesItsTableSays()
{
    RecordingSoundPlayer output;
    SwitchableSound switched(output);
    // The lambda clears the record, sends every cueTable entry through playCue with both the
    // switch and the bare output, and returns what reached the output.
    auto playAll = [&] {
        output.played.clear();
        for (const CueInfo& info : cueTable)
            playCue(info.cue, switched, output);
        return output.played;
    };
    // With the switch on, all six cues of the table are heard, in table order.
    QCOMPARE(playAll(), (QStringList{u"pop"_s, u"yeah"_s, u"applause"_s, u"applause"_s,
                                     u"checker"_s, u"applause"_s}));
    switched.setOn(false);
    // With the switch off, only two cues still reach the output directly.
    QCOMPARE(playAll(), (QStringList{u"applause"_s, u"checker"_s}));
    // The cue files are the four distinct names, in the order they first appear in the table.
    QCOMPARE(cueFiles(), (QStringList{u"pop"_s, u"yeah"_s, u"applause"_s, u"checker"_s}));
}

void TestGame::twoPlayerStartsAlternateAndKeepTally()
{
    Table t;
    t.setUp(Level::easy(), false, false); // the dialog chose player 2
    QVERIFY(!t.game.player1ToMove());
    QVERIFY(t.game.player2Marked());
    t.findAllPairs(); // player 2 finds every pair and wins
    QCOMPARE(t.game.tally().player1, 0);
    QCOMPARE(t.game.tally().player2, 1);
    // A start without the dialog keeps the tally and gives the first move to the other player.
    t.game.start(t.setup, false); // no dialog: the other player begins
    QVERIFY(t.game.player1ToMove());
    QVERIFY(t.game.player1Marked());
    t.findAllPairs();
    QCOMPARE(t.game.tally().player1, 1);
    // No one has played this game yet, so the tally stays at one each while player 2 begins again.
    t.game.start(t.setup, false);
    QVERIFY(!t.game.player1ToMove());
    QVERIFY(t.game.player2Marked());
    QCOMPARE(t.game.tally().player1, 1);
    QCOMPARE(t.game.tally().player2, 1);
    // A start after the dialog begins a new series with the chosen player.
    t.setup.player1Starts = true;
    t.game.start(t.setup, true);
    QVERIFY(t.game.player1ToMove());
    QCOMPARE(t.game.tally().player1, 0);
    QCOMPARE(t.game.tally().player2, 0);
}

void TestGame::startInTheMiddleOfAMoveBeginsAfresh()
{
    Table t;
    t.setUp(Level::easy(), true);
    t.game.turnCard(t.cardsOf(0).first);
    QCOMPARE(t.game.cardsTurnedInMove(), 1);
    // Restarting drops the half-finished move, so no card counts as turned.
    t.game.start(t.setup, false);
    QCOMPARE(t.game.cardsTurnedInMove(), 0);
    // A miss on show is gone too.
    t.game.turnCard(t.cardsOf(0).first);
    t.game.turnCard(t.cardsOf(1).first);
    QVERIFY(t.game.turnBackVisible());
    t.game.start(t.setup, false);
    QVERIFY(!t.game.turnBackVisible());
    QCOMPARE(t.game.singleScore().moves, 0);
    // The first click of the new game is the first card of a move.
    t.game.turnCard(t.cardsOf(2).first);
    t.game.turnCard(t.cardsOf(2).second);
    QCOMPARE(t.game.singleScore().found, 1);
}

void TestGame::gameKeepsTheLevelItWasDealtWith()
{
    Table t;
    t.setUp(Level::easy(), true);
    // The setup is chosen anew, but the game in play goes on as it was dealt.
    t.setup.level = &Level::hard();
    t.setup.single = false;
    QSignalSpy end(&t.game, &Game::singleGameOver);
    // The easy level's 36 cards give 18 pairs; finding them with no miss makes 18 moves.
    for (int p = 0; p < 18; ++p) {
        t.game.turnCard(t.cardsOf(p).first);
        t.game.turnCard(t.cardsOf(p).second);
    }
    QCOMPARE(end.count(), 1);
    QCOMPARE(t.game.singleScore().moves, 18);
    QCOMPARE(t.game.setup().level, &Level::easy());
    QVERIFY(t.game.setup().single);
}

void TestGame::singleGameEndStopsClockBeforeResultEntry()
{
    Table t;
    t.setUp(Level::easy(), true);
    QVERIFY(t.game.clockRunning());
    // Before the first tick, the text shows two zeros at the end. Later texts show one tenths
    // digit, as in the clock rows.
    QCOMPARE(t.game.clockText(), u"00:00:00"_s);
    // A tick is a tenth of a second (600 ticks give 01:00:0), so 57 ticks are 5.7 s and read
    // 00:05:7. Turning cards does not tick the clock.
    for (int i = 0; i < 57; ++i)
        t.game.tick();
    bool clockStoppedAtEnd = false;
    QString textAtEnd;
    // The lambda reads the clock while singleGameOver is being emitted. This shows the clock is
    // already stopped when the signal fires.
    connect(&t.game, &Game::singleGameOver, this, [&] {
        clockStoppedAtEnd = !t.game.clockRunning();
        textAtEnd = t.game.clockText();
    });
    for (int p = 0; p < 18; ++p) {
        t.game.turnCard(t.cardsOf(p).first);
        t.game.turnCard(t.cardsOf(p).second);
    }
    QVERIFY(clockStoppedAtEnd);
    QCOMPARE(textAtEnd, u"00:05:7"_s);
    // tick returns whether the text changed; a stopped clock returns false.
    QVERIFY(!t.game.tick()); // a stopped clock keeps its last text
    QCOMPARE(t.game.clockText(), u"00:05:7"_s);
}

void TestGame::nameFaults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("storedInTopTen");
    QTest::addColumn<NameFault>("fault");
    // The bool says whether the name is stored in the top ten. Only then do a slash or a character
    // outside Windows-1252 count as faults.
    QTest::newRow("plain, single") << u"Jörg"_s << true << NameFault::None;
    QTest::newRow("plain, two players") << u"Jörg"_s << false << NameFault::None;
    QTest::newRow("empty") << QString() << false << NameFault::Empty;
    QTest::newRow("a space") << u"Anna B"_s << true << NameFault::Space;
    // A lone space reports Space, not Empty, so emptiness is judged on the string as given.
    QTest::newRow("only a space") << u" "_s << false << NameFault::Space;
    QTest::newRow("slash, single") << u"a/b"_s << true << NameFault::NotStorable;
    QTest::newRow("slash, two players") << u"a/b"_s << false << NameFault::None;
    QTest::newRow("outside Windows-1252, single") << u"Łukasz"_s << true << NameFault::NotStorable;
    // Two-player names are not stored, so an emoji is accepted.
    QTest::newRow("emoji, two players") << u"Neun😀"_s << false << NameFault::None;
}

// The setup's checks, in the order a player hears of them.
void TestGame::nameFaults()
{
    QFETCH(QString, name);
    QFETCH(bool, storedInTopTen);
    QFETCH(NameFault, fault);
    QCOMPARE(nameFault(name, storedInTopTen), fault);
}

void TestGame::clockTexts_data()
{
    // resumeAt sets the tick count and the shown text; one tick then adds one and reports whether
    // the text changed.
    QTest::addColumn<int>("ticksBefore");
    QTest::addColumn<QString>("textBefore");
    QTest::addColumn<bool>("changes");
    QTest::addColumn<QString>("textAfter");
    QTest::newRow("first tick") << 0 << u"00:00:00"_s << true << u"00:00:1"_s;
    QTest::newRow("tenth tick") << 9 << u"00:00:9"_s << true << u"00:01:0"_s;
    QTest::newRow("tick 599") << 598 << u"00:59:8"_s << true << u"00:59:9"_s;
    // Six hundred tenths make one minute, so the text rolls over to 01:00:0.
    QTest::newRow("tick 600") << 599 << u"00:59:9"_s << true << u"01:00:0"_s;
    QTest::newRow("tick 35999") << 35998 << u"59:59:8"_s << true << u"59:59:9"_s;
    // Tick 36000 would be a full hour, which the text cannot show; the text stays at 59:59:9 and
    // tick reports no change.
    QTest::newRow("tick 36000 is not shown") << 35999 << u"59:59:9"_s << false << u"59:59:9"_s;
    // 327680 tenths are 32768 seconds, one past the largest signed 16-bit value, and the text
    // still holds at its cap.
    QTest::newRow("past 16-bit seconds") << 327680 << u"59:59:9"_s << false << u"59:59:9"_s;
}

void TestGame::clockTexts()
{
    QFETCH(int, ticksBefore);
    QFETCH(QString, textBefore);
    QFETCH(bool, changes);
    QFETCH(QString, textAfter);
    GameClock clock;
    clock.resumeAt(ticksBefore, textBefore);
    QCOMPARE(clock.tick(), changes);
    // The tick count keeps rising even once the text has stopped changing.
    QCOMPARE(clock.ticks(), ticksBefore + 1);
    QCOMPARE(clock.text(), textAfter);
}

void TestGame::clockNeverOverflows()
{
    GameClock clock;
    // Starting one below the int32 maximum, two ticks must stop at the maximum instead of wrapping
    // to a negative count.
    clock.resumeAt(std::numeric_limits<std::int32_t>::max() - 1, u"59:59:9"_s);
    clock.tick();
    clock.tick();
    QCOMPARE(clock.ticks(), std::numeric_limits<std::int32_t>::max());
    QCOMPARE(clock.text(), u"59:59:9"_s);
}

QTEST_GUILESS_MAIN(TestGame)
#include "tst_game.moc"
