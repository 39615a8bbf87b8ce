// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ComputerMemory.h"

#include "platform/RandomSource.h"

#include <algorithm>
#include <utility>

ComputerMemory::ComputerMemory(const ComputerStrength& strength, RandomSource& random)
    : strength_(strength)
    , random_(random)
{
    // Only face_ and count_ are reset; notedAt_ and noteClock_ keep their values, but a stamp is
    // only compared for a card that has a face.
    clear();
}

void ComputerMemory::clear()
{
    face_.fill(unknown);
    count_ = 0;
    plannedSecond_ = unknown;
}

// Any p strictly between 0 and 1 costs exactly one draw, so a strength's chances decide how many
// numbers a game takes from the source.
bool ComputerMemory::chance(float p)
{
    // A certain outcome draws nothing, so that a perfect memory leaves the random source alone.
    if (p <= 0)
        return false;
    if (p >= 1)
        return true;
    return random_.nextUnit() < p;
}

void ComputerMemory::seen(int card, int face)
{
    const auto at = static_cast<std::size_t>(card);
    // A face already noted is refreshed without a draw, so seeing a card again never costs it.
    if (face_[at] == face) {
        notedAt_[at] = ++noteClock_; // fresh again: the last to be pushed out
        return;
    }
    // A card not noted yet is noted only with noteChance; on a miss nothing changes.
    if (!chance(strength_.noteChance))
        return;
    // Dropping the old face first keeps count_ equal to the number of places with a face.
    if (face_[at] != unknown)
        forget(card);
    // At capacity the card with the smallest stamp goes: with capacity 20 and 20 cards noted, the
    // one noted or refreshed longest ago is forgotten.
    if (count_ >= strength_.capacity) {
        int oldest = unknown;
        for (int c = 0; c < boardSize; ++c)
            if (face_[static_cast<std::size_t>(c)] != unknown
                && (oldest == unknown
                    || notedAt_[static_cast<std::size_t>(c)]
                           < notedAt_[static_cast<std::size_t>(oldest)]))
                oldest = c;
        // With capacity 0 nothing is ever noted, so there is no oldest card and the new one is
        // dropped too.
        if (oldest == unknown)
            return; // a capacity of none
        forget(oldest);
    }
    face_[at] = face;
    notedAt_[at] = ++noteClock_;
    ++count_;
}

void ComputerMemory::forget(int card)
{
    face_[static_cast<std::size_t>(card)] = unknown;
    --count_;
}

void ComputerMemory::pairFound(int firstCard, int secondCard)
{
    // Only cards still remembered are forgotten, so count_ is never decremented twice for one
    // place.
    for (int card : {firstCard, secondCard})
        if (recalled(card) != unknown)
            forget(card);
}

void ComputerMemory::moveEnded()
{
    // Returns before any draw, so a strength that never forgets leaves the random sequence
    // untouched.
    if (strength_.forgetChance <= 0)
        return;
    for (int card = 0; card < boardSize; ++card)
        if (recalled(card) != unknown && chance(strength_.forgetChance))
            forget(card);
}

ComputerMemory::Choice ComputerMemory::chooseFirst(std::span<const int> faceDown)
{
    plannedSecond_ = unknown;
    // The pairs it knows among the cards face down, each once.
    std::array<int, boardSize> placeOfFace;
    placeOfFace.fill(unknown);
    std::array<std::pair<int, int>, boardSize / 2> pairs;
    std::size_t pairCount = 0;
    for (int card : faceDown) {
        const int face = recalled(card);
        if (face == unknown)
            continue;
        int& other = placeOfFace[static_cast<std::size_t>(face)];
        // Cards 10 and 25 both recalled as face 7 give the pair {10, 25}, added when 25 is
        // reached.
        if (other == unknown)
            other = card;
        else
            pairs[pairCount++] = {other, card};
    }
    // The overlook draw happens only when some pair is known; the pair is then picked evenly and
    // its second card saved for chooseSecond.
    if (pairCount > 0 && !chance(strength_.overlookChance)) {
        const auto pick = static_cast<std::size_t>(
            randomBetween(random_, 0, static_cast<std::int16_t>(pairCount - 1)));
        plannedSecond_ = pairs[pick].second;
        return {pairs[pick].first, recalled(pairs[pick].first)};
    }
    return chooseUnknown(faceDown, unknown);
}

ComputerMemory::Choice ComputerMemory::chooseSecond(std::span<const int> faceDown, int firstCard,
                                                    int firstFace)
{
    // The plan is used at most once; exchange clears it whatever happens below.
    const int planned = std::exchange(plannedSecond_, unknown);
    const auto stillDown = [&](int card) {
        return card != firstCard && std::ranges::find(faceDown, card) != faceDown.end();
    };
    // The plan holds only if the card still carries the first card's face and is still face down;
    // forgetting or a new deal can spoil it.
    if (planned != unknown && recalled(planned) == firstFace && stillDown(planned))
        return {planned, firstFace};
    // The first card was a chance pick: does it know where its match lies?
    for (int card : faceDown)
        if (card != firstCard && recalled(card) == firstFace) {
            if (!chance(strength_.overlookChance))
                return {card, firstFace};
            break;
        }
    return chooseUnknown(faceDown, firstCard);
}

ComputerMemory::Choice ComputerMemory::chooseUnknown(std::span<const int> faceDown, int except)
{
    // A card it does not know; once it knows every card left, any of them.
    const auto unknownCard = [&](int card) { return card != except && recalled(card) == unknown; };
    const auto anyCard = [&](int card) { return card != except; };
    // Counts the fitting cards, draws an index among them and walks to it: with 3 fitting cards, a
    // draw of 1 picks the second.
    const auto pickFrom = [&](auto fits) -> Choice {
        const auto count = std::ranges::count_if(faceDown, fits);
        // No fitting card: the caller sees unknown and turns nothing.
        if (count == 0)
            return {unknown, unknown};
        auto left = randomBetween(random_, 0, static_cast<std::int16_t>(count - 1));
        for (int card : faceDown)
            if (fits(card) && left-- == 0)
                return {card, recalled(card)};
        return {unknown, unknown};
    };
    const Choice choice = pickFrom(unknownCard);
    // Once every face-down card is known, a card is taken at random among all, with the face it
    // recalls there.
    return choice.card != unknown ? choice : pickFrom(anyCard);
}
