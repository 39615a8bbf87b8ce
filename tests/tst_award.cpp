// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tally rule of a finished two-player game: pairs first, then moves, then both.
#include "game/Award.h"

#include <QtTest>
#include <limits>

class TestAward : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void creditsTheTally_data();
    void creditsTheTally();
};

// The columns are the pairs found and moves made by each player, how many times the same result is
// credited, the tally before, and the tally expected after.
void TestAward::creditsTheTally_data()
{
    QTest::addColumn<int>("found1");
    QTest::addColumn<int>("found2");
    QTest::addColumn<int>("moves1");
    QTest::addColumn<int>("moves2");
    QTest::addColumn<int>("games");
    QTest::addColumn<int>("startWins1");
    QTest::addColumn<int>("startWins2");
    QTest::addColumn<int>("wins1");
    QTest::addColumn<int>("wins2");

    // With equal pairs, fewer moves win, and equal moves credit both players, as the third row
    // shows.
    QTest::newRow("9:9, 20 against 22 moves") << 9 << 9 << 20 << 22 << 1 << 0 << 0 << 1 << 0;
    QTest::newRow("9:9, 22 against 20 moves") << 9 << 9 << 22 << 20 << 1 << 0 << 0 << 0 << 1;
    QTest::newRow("9:9, 21 moves each") << 9 << 9 << 21 << 21 << 1 << 0 << 0 << 1 << 1;
    // More pairs win whatever the moves: 10 pairs in 30 moves beats 8 pairs in 20.
    QTest::newRow("10:8, more moves for player 1") << 10 << 8 << 30 << 20 << 1 << 0 << 0 << 1 << 0;
    QTest::newRow("8:10, fewer moves for player 1") << 8 << 10 << 20 << 30 << 1 << 0 << 0 << 0 << 1;
    QTest::newRow("two games won by player 2") << 7 << 11 << 25 << 25 << 2 << 0 << 0 << 0 << 2;
    // Credits add to what is there: 20 pairs against 10 turns 3:5 into 4:5.
    QTest::newRow("adds to a running tally") << 20 << 10 << 40 << 35 << 1 << 3 << 5 << 4 << 5;
    constexpr int most = std::numeric_limits<std::int16_t>::max();
    // A tally already at the int16 maximum stays there, while the other side still gains its win.
    QTest::newRow("a full tally stays full") << 9 << 9 << 21 << 21 << 1 << most << 0 << most << 1;
}

void TestAward::creditsTheTally()
{
    QFETCH(int, found1);
    QFETCH(int, found2);
    QFETCH(int, moves1);
    QFETCH(int, moves2);
    QFETCH(int, games);
    QFETCH(int, startWins1);
    QFETCH(int, startWins2);
    QFETCH(int, wins1);
    QFETCH(int, wins2);

    Tally tally{static_cast<std::int16_t>(startWins1), static_cast<std::int16_t>(startWins2)};
    // Score is built with moves first and then found, the reverse of the column order; the
    // explicit casts to std::int16_t avoid narrowing in the brace initialisers.
    const Score player1{static_cast<std::int16_t>(moves1), static_cast<std::int16_t>(found1)};
    const Score player2{static_cast<std::int16_t>(moves2), static_cast<std::int16_t>(found2)};
    for (int game = 0; game < games; ++game)
        applyAward(tally, player1, player2);
    QCOMPARE(tally.player1, wins1);
    QCOMPARE(tally.player2, wins2);
}

// QTEST_APPLESS_MAIN runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestAward)
#include "tst_award.moc"
