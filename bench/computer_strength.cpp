// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's strengths against simulated persons: thousands of whole games on the real rules
// (Game, with the computer playing through ComputerOpponent), alternating who begins, and the share
// of games each strength wins at each level. One person remembers every card and plays the best
// moves for a perfect memory; the other notes half of the cards it sees and never forgets them.
// Usage: computer_strength [games per level and person, 2000]
#include "game/Award.h"
#include "game/CardWatcher.h"
#include "game/ComputerMemory.h"
#include "game/ComputerOpponent.h"
#include "game/Game.h"
#include "game/Level.h"
#include "platform/RandomSource.h"
#include "platform/SoundPlayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

class SilentSound final : public SoundPlayer {
public:
    void play(const QString&) override {}
};

// The best play between two perfect memories. A state is u cards never seen and k cards seen
// whose match is among them (every pair seen whole has been taken). lead(u, k) is the mover's
// expected lead in pairs from there on, found from the smaller states. The one choice that matters
// is the second card after a new first one without a known match: another unseen card may find
// the pair, but shows the opponent a card more; a seen card shows nothing new and ends the move.
// Turning two seen cards, which shows nothing and hands the move over, is left out: between two
// players who both prefer it a game would never end.
class BestPlay {
public:
    BestPlay()
    {
        for (int u = 1; u <= boardSize; ++u)
            for (int k = 0; k <= u; ++k) {
                double value = 0;
                if (k > 0)
                    value += k * (1 + at(u - 1, k - 1)) / u;
                if (u > k)
                    value += (u - k) * std::max(unseenSecond(u, k), seenSecond(u, k)) / u;
                lead_[index(u, k)] = value;
            }
    }

    // In state (u, k) before the first card: after a new first card without a match, a seen card
    // as the second one does better than an unseen one.
    bool seenSecondIsBetter(int u, int k) const { return seenSecond(u, k) > unseenSecond(u, k); }

private:
    static std::size_t index(int u, int k)
    {
        return static_cast<std::size_t>(u * (boardSize + 1) + k);
    }
    double at(int u, int k) const { return u < 0 || k < 0 || k > u ? 0 : lead_[index(u, k)]; }

    double unseenSecond(int u, int k) const
    {
        if (u < 2)
            return 0;
        const double pair = 1 + at(u - 2, k);             // found: moves again
        const double opponentsPair = -(1 + at(u - 2, k)); // matched a seen card: a gift
        const double newCard = -at(u - 2, k + 2);         // two more seen for the opponent
        return (pair + k * opponentsPair + (u - 2 - k) * newCard) / (u - 1);
    }
    double seenSecond(int u, int k) const { return k > 0 ? -at(u - 1, k + 1) : -1e9; }

    std::vector<double> lead_ = std::vector<double>((boardSize + 1) * (boardSize + 1), 0.0);
};

// A person as player 1: turns back any miss on show, then moves while it is player 1's move.
class Person {
public:
    Person(Game& game, const ComputerStrength& memory, RandomSource& random, const BestPlay* best)
        : game_(game)
        , random_(random)
        , memory_(memory, random)
        , watcher_(game, memory_)
        , best_(best)
    {}

    void move()
    {
        game_.turnMissBack();
        while (!game_.gameOver() && game_.player1ToMove() && !game_.turnBackVisible()) {
            std::vector<int> faceDown = watcher_.faceDown();
            const auto [u, k] = knowledge(faceDown);
            const ComputerMemory::Choice first = memory_.chooseFirst(faceDown);
            game_.turnCard(first.card);
            faceDown = watcher_.faceDown();
            const int face = game_.shownFace(first.card);
            int second = -1;
            if (best_ && first.expectedFace == ComputerMemory::unknown
                && !knowsMatch(faceDown, face) && best_->seenSecondIsBetter(u, k))
                second = seenCard(faceDown);
            if (second == -1)
                second = memory_.chooseSecond(faceDown, first.card, face).card;
            game_.turnCard(second);
        }
    }

private:
    std::pair<int, int> knowledge(const std::vector<int>& faceDown) const
    {
        std::array<int, boardSize> seen{};
        int unseen = 0;
        for (int card : faceDown)
            if (memory_.recalled(card) == ComputerMemory::unknown)
                ++unseen;
            else
                ++seen[static_cast<std::size_t>(memory_.recalled(card))];
        return {unseen, static_cast<int>(std::ranges::count(seen, 1))};
    }
    bool knowsMatch(const std::vector<int>& faceDown, int face) const
    {
        return std::ranges::any_of(faceDown,
                                   [&](int card) { return memory_.recalled(card) == face; });
    }
    int seenCard(const std::vector<int>& faceDown)
    {
        std::vector<int> seen;
        for (int card : faceDown)
            if (memory_.recalled(card) != ComputerMemory::unknown)
                seen.push_back(card);
        if (seen.empty())
            return -1;
        return seen[static_cast<std::size_t>(
            randomBetween(random_, 0, static_cast<std::int16_t>(seen.size() - 1)))];
    }

    Game& game_;
    RandomSource& random_;
    ComputerMemory memory_;
    CardWatcher watcher_;
    const BestPlay* best_;
};

struct Outcome {
    int won = 0;
    int both = 0; // equal pairs and equal moves: both credited
    int games = 0;
    int pairs = 0; // the computer's
    int allPairs = 0;
    double share(int n) const { return 100.0 * n / games; }
    double pairShare() const { return 100.0 * pairs / allPairs; }
};

Outcome play(const Level& level, const ComputerStrength& strength, const ComputerStrength& person,
             const BestPlay* best, int games, std::uint64_t seed)
{
    SilentSound sound;
    Mt19937RandomSource dealing(seed);
    Mt19937RandomSource computerDraws(seed + 1);
    Mt19937RandomSource personDraws(seed + 2);
    Game game(sound, dealing);
    ComputerOpponent computer(game, strength, computerDraws);
    Person player1(game, person, personDraws, best);
    const GameSetup setup{false, &level, {}, u"Person"_s, u"Computer"_s, true};
    Outcome outcome;
    for (int g = 0; g < games; ++g) {
        game.start(setup, g == 0); // then the starter alternates
        while (!game.gameOver()) {
            if (!computer.turnNextCard())
                player1.move();
        }
        const AwardTo to = awardWinner(game.player1Score(), game.player2Score());
        outcome.won += to == AwardTo::Player2;
        outcome.both += to == AwardTo::Both;
        ++outcome.games;
        outcome.pairs += game.player2Score().found;
        outcome.allPairs += level.cardCount / 2;
    }
    return outcome;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int games = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 2000;
    QElapsedTimer clock;
    clock.start();

    const BestPlay best;
    struct Person {
        const char* title;
        ComputerStrength memory;
        const BestPlay* best;
    };
    const std::array<Person, 2> persons{{
        {"a person who remembers every card and plays best", {u"all"_s, 1, 0, boardSize, 0}, &best},
        {"a person who notes half the cards seen and forgets none",
         {u"half"_s, 0.5f, 0, boardSize, 0},
         nullptr},
    }};
    const std::array<const Level*, 3> levels{&Level::easy(), &Level::medium(), &Level::hard()};
    const std::array<const ComputerStrength*, 3> strengths{
        &ComputerStrength::easy(), &ComputerStrength::medium(), &ComputerStrength::hard()};

    std::printf(
        "The computer against simulated persons, %d games a cell, the starter alternating:\n"
        "the share of games it won, of games where both were credited (equal pairs and\n"
        "moves), and of the pairs it found.\n",
        games);
    // outcomes[person][strength][level]
    std::array<std::array<std::array<Outcome, 3>, 3>, 2> outcomes{};
    for (std::size_t p = 0; p < persons.size(); ++p) {
        std::printf("\nagainst %s\n%-8s", persons[p].title, "");
        for (std::size_t l = 0; l < levels.size(); ++l)
            std::printf(l + 1 < levels.size() ? " | %2d pairs           " : " | %2d pairs",
                        levels[l]->cardCount / 2);
        std::printf("\n%-8s", "");
        for (std::size_t l = 0; l < levels.size(); ++l)
            std::printf(" | %6s %5s %6s", "won", "both", "pairs");
        std::printf("\n");
        for (std::size_t s = 0; s < strengths.size(); ++s) {
            std::printf("%-8s", qPrintable(strengths[s]->name));
            for (std::size_t l = 0; l < levels.size(); ++l) {
                const Outcome o = play(*levels[l], *strengths[s], persons[p].memory,
                                       persons[p].best, games, 1000 * p + 100 * s + 10 * l + 1);
                outcomes[p][s][l] = o;
                std::printf(" | %5.1f%% %4.1f%% %5.1f%%", o.share(o.won), o.share(o.both),
                            o.pairShare());
            }
            std::printf("\n");
        }
    }

    // What the README says of the strengths. Against the perfect memory the weaker strengths may
    // both win no game at all: their order shows in the pairs.
    bool ordered = true;
    bool hardBeatable = true;
    bool easyBeaten = true;
    for (std::size_t l = 0; l < levels.size(); ++l) {
        for (std::size_t p = 0; p < persons.size(); ++p)
            for (std::size_t s = 1; s < strengths.size(); ++s) {
                const Outcome& weaker = outcomes[p][s - 1][l];
                const Outcome& stronger = outcomes[p][s][l];
                ordered = ordered && weaker.pairs < stronger.pairs && weaker.won <= stronger.won;
            }
        const Outcome& hard = outcomes[0][2][l];
        hardBeatable = hardBeatable && 2 * (hard.won + hard.both) < hard.games;
        const Outcome& easy = outcomes[1][0][l];
        easyBeaten = easyBeaten && 2 * (easy.won + easy.both) < easy.games;
    }
    std::printf("\nleicht < mittel < schwer in pairs found and games won, at every level, against "
                "both: %s\n"
                "schwer wins less than half against the perfect memory: %s\n"
                "leicht loses more than half against the half memory: %s\n",
                ordered ? "yes" : "NO", hardBeatable ? "yes" : "NO", easyBeaten ? "yes" : "NO");
    std::printf("took %.1f s for %d games\n", static_cast<double>(clock.elapsed()) / 1000,
                games * 18);
    return ordered && hardBeatable && easyBeaten ? 0 : 1;
}
