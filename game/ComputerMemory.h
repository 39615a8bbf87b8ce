// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/ComputerStrength.h"
#include "game/Dealing.h"

#include <array>
#include <cstdint>
#include <span>

class RandomSource;

// The computer's memory of a board: which face it saw at which place. It knows only what it is
// told (a face shown, a pair gone, a move ended), never what lies face down, and it notes and
// forgets as its strength says. From what it still knows it chooses the cards of a move: a pair
// it knows, else a card it does not know; then the first card's match if it knows it, else another
// card it does not know. Every draw comes from the random source, so a game replays from its
// start value.
class ComputerMemory {
public:
    static constexpr int unknown = -1;
    struct Choice {
        int card;
        int expectedFace; // the face it remembers there; unknown for a card chosen by chance
    };

    ComputerMemory(const ComputerStrength& strength, RandomSource& random);

    // A new deal: nothing is known.
    void clear();
    // The face was shown at the card's place.
    void seen(int card, int face);
    // Both cards left the board.
    void pairFound(int firstCard, int secondCard);
    // A move ended: time to forget.
    void moveEnded();

    // The first card of a move, from the places still face down.
    Choice chooseFirst(std::span<const int> faceDown);
    // The second card, once the first one shows its face.
    Choice chooseSecond(std::span<const int> faceDown, int firstCard, int firstFace);

    // The face it remembers at the card's place, or unknown.
    int recalled(int card) const { return face_[static_cast<std::size_t>(card)]; }
    int recalledCount() const { return count_; }
    const ComputerStrength& strength() const { return strength_; }

private:
    bool chance(float p);
    Choice chooseUnknown(std::span<const int> faceDown, int except);
    void forget(int card);

    ComputerStrength strength_;
    RandomSource& random_;
    std::array<int, boardSize> face_{};
    std::array<std::uint32_t, boardSize> notedAt_{};
    std::uint32_t noteClock_ = 0;
    int count_ = 0;
    int plannedSecond_ = unknown; // the other card of the pair its first card began
};
