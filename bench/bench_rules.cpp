// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Dealing each level and a whole simulated game, without any window.
#include "game/Dealing.h"
#include "game/Game.h"
#include "game/Level.h"
#include "platform/doubles/PlatformDoubles.h"

#include <QtTest>

class BenchRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void deal_data()
    {
        QTest::addColumn<int>("cards");
        for (int n : {36, 60, 84})
            QTest::addRow("%d cards", n) << n;
    }

    void deal()
    {
        QFETCH(int, cards);
        Mt19937RandomSource random(1);
        Deal deal{};
        QBENCHMARK {
            deal = dealPairs(static_cast<std::int16_t>(cards), random);
        }
        QVERIFY(deal[0] != noCard); // every level deals the first position
    }

    // 42 pairs, each found after one miss and a turn-back: 83 moves and every cue.
    void wholeGame()
    {
        RecordingSoundPlayer sound;
        Mt19937RandomSource random(1);
        Game game(sound, random);
        GameSetup setup;
        setup.level = &Level::hard();
        QBENCHMARK {
            game.start(setup, true);
            std::array<std::array<int, 2>, 42> cards{};
            std::array<int, 42> seen{};
            for (int i = 0; i < boardSize; ++i) {
                const auto pair =
                    static_cast<std::size_t>(game.deal()[static_cast<std::size_t>(i)]);
                cards[pair][static_cast<std::size_t>(seen[pair]++)] = i;
            }
            for (std::size_t p = 0; p < 42; ++p) {
                if (p + 1 < 42) {
                    game.turnCard(cards[p][0]);
                    game.turnCard(cards[p + 1][0]);
                    game.turnMissBack();
                }
                game.turnCard(cards[p][0]);
                game.turnCard(cards[p][1]);
            }
            sound.played.clear();
        }
        QVERIFY(game.gameOver());
    }
};

QTEST_GUILESS_MAIN(BenchRules)
#include "bench_rules.moc"
