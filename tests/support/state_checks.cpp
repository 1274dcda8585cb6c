// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/state_checks.h"

#include <bitset>
#include <cstring>
#include <span>

#include "game/resource_ids.h"

namespace {

// Checks a game state, and the view that shows it, returning an empty string when all holds and
// otherwise a text naming a fault. CheckInvariants looks at one state alone. GameChecker::Check
// runs it first and then compares the state with the result and trump kept from earlier calls, so
// it must be given a game's states in order. ViewShowsState compares a RecordingView with the
// state; it indexes by the counts and the page, so the ranges CheckInvariants enforces must
// already hold.
int IndexIn(const char* text, const char* const* texts, int count) {
    for (int i = 0; i < count; ++i) {
        // Compares pointers, not characters: a text counts only if it is the very entry of the
        // table, and an equal string stored elsewhere gives -1.
        if (text == texts[i]) return i;
    }
    return -1;
}

std::string Describe(const char* what, int value) {
    return std::string(what) + " " + std::to_string(value);
}

// Every card in a valid entry is one of the 36, and none is in two places.
std::string CheckCards(const GameState& s) {
    std::bitset<36> seen;
    const auto place = [&](const char* where, std::span<const Card> cards) -> std::string {
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const int rank = IndexIn(cards[i].rank, kRankTexts, 9);
            const int suit = IndexIn(cards[i].suit, kSuitTexts, 4);
            if (rank < 0 || suit < 0) return Describe(where, static_cast<int>(i)) + " holds no card";
            // Gives each card its own number from 0 to 35: suit 2 with rank 5 is 2 * 9 + 5 = 23.
            const int id = suit * 9 + rank;
            // The set is shared by all five calls below, so a card in both the deck and a hand is
            // caught. The message names the later of the two places.
            if (seen[id]) return Describe(where, static_cast<int>(i)) + " holds a card that is elsewhere too";
            seen[id] = true;
        }
        return {};
    };
    // All five places are checked while the list is built; the loop then returns the first error
    // in this order. Each count is used as a span length, so it must have been bounded before.
    for (const std::string& error : {
             place("deck", std::span(s.m_deck).first(s.m_deckCount)),
             place("computer's slot", std::span(s.m_computerHand).first(s.m_computerCount)),
             place("player's slot", std::span(s.m_playerHand).first(s.m_playerCount)),
             place("attack slot", std::span(s.m_attack).first(s.m_attackCount)),
             place("defence slot", std::span(s.m_defence).first(s.m_defenceCount)),
         }) {
        if (!error.empty()) return error;
    }
    return {};
}

std::string CheckHandSlots(const char* who, const std::array<Card, kHandSlots>& hand, int count,
                           Picture empty) {
    for (int i = 0; i < kHandSlots; ++i) {
        const bool isEmpty = hand[i].picture == empty;
        // With a count of 3, slots 0 to 2 must hold a card and slots from 3 up must hold the empty
        // picture. A slot is right when both sides agree.
        if (isEmpty == (i >= count)) continue;
        return std::string(who) + " slot " + std::to_string(i) +
               (isEmpty ? " is empty below the count" : " is not empty at or above the count");
    }
    return {};
}

}  // namespace

std::string CheckInvariants(const GameState& s) {
    // The bounds come first because the later checks use these counts as lengths and indexes.
    if (s.m_deckCount > 36) return Describe("deck count", s.m_deckCount);
    if (s.m_computerCount > 36) return Describe("computer's count", s.m_computerCount);
    if (s.m_playerCount > 36) return Describe("player's count", s.m_playerCount);
    if (s.m_attackCount > 6) return Describe("attack count", s.m_attackCount);
    if (s.m_defenceCount > 6) return Describe("defence count", s.m_defenceCount);
    // Cards only move between places: 24 in the deck and 6 in each hand make 36, and so must every
    // later split.
    const int total = s.m_deckCount + s.m_computerCount + s.m_playerCount + s.m_attackCount +
                      s.m_defenceCount + s.m_trashCount;
    if (total != 36) return Describe("cards in all places add up to", total);
    // Each defence card answers one attack card, so at most the last attack card is open: 3
    // against 3 or 2 against 3 pass, 1 against 3 does not.
    if (s.m_defenceCount != s.m_attackCount && s.m_defenceCount + 1 != s.m_attackCount) {
        return "defence count " + std::to_string(s.m_defenceCount) + " against attack count " +
               std::to_string(s.m_attackCount);
    }
    if (s.m_playerDefends > 1) return Describe("m_playerDefends", s.m_playerDefends);
    if (s.m_suitRemembered > 1) return Describe("m_suitRemembered", s.m_suitRemembered);
    if (s.m_suitRemembered == 1) {
        const int suit = IndexIn(s.m_trump.suit, kSuitTexts, 4);
        bool known = false;
        for (int i = 0; i < 4; ++i) {
            // The remembered suit is compared by its characters, unlike the trump's suit, which is
            // looked up by pointer.
            if (std::strcmp(s.m_rememberedSuit.data(), kSuitTexts[i]) != 0) continue;
            if (i == suit) return "the trump suit is remembered";
            known = true;
        }
        if (!known) return "the remembered suit is no suit";
    }
    // A page after the first must start on a card. With 7 cards page 1 starts at slot 6 and
    // passes; with 6 cards it is refused. Page 0 is allowed even for an empty hand, and page 5 is
    // the last that 36 cards can need.
    if (s.m_handPage > 5 || (s.m_handPage > 0 && s.m_handPage * 6 >= s.m_playerCount)) {
        return Describe("hand page", s.m_handPage) + " of " + std::to_string(s.m_playerCount) + " cards";
    }
    if (s.m_result > ResultAnnounced) return Describe("m_result", s.m_result);
    // The slot checks go before CheckCards, so a gap in a hand is reported as such and not as a
    // slot without a card.
    std::string error = CheckHandSlots("computer's", s.m_computerHand, s.m_computerCount, s.m_emptyPicture);
    if (error.empty()) error = CheckHandSlots("player's", s.m_playerHand, s.m_playerCount, s.m_emptyPicture);
    if (error.empty()) error = CheckCards(s);
    return error;
}

std::string GameChecker::Check(const GameState& s) {
    if (std::string error = CheckInvariants(s); !error.empty()) return error;
    // The first state seen sets the trump that later states are held to. The result starts from
    // ResultNone.
    if (!m_started) {
        m_started = true;
        m_result = ResultNone;
        m_trump = s.m_trump;
    }
    // Any other result value may occur only while an event is being handled.
    if (s.m_result != ResultNone && s.m_result != ResultAnnounced) {
        return Describe("m_result between events is", s.m_result);
    }
    // Equal values pass, so a result may stay or advance, but an announced one cannot return to
    // none.
    if (s.m_result < m_result) return Describe("m_result went back to", s.m_result);
    m_result = s.m_result;
    if (s.m_trump.rank != m_trump.rank || s.m_trump.suit != m_trump.suit ||
        s.m_trump.picture != m_trump.picture) {
        return "the trump changed";
    }
    // CheckInvariants has left only 0 or 1 here. One open attack card must mean that the player
    // defends, and none that the player does not.
    const int unbeaten = s.m_attackCount - s.m_defenceCount;
    if (unbeaten != s.m_playerDefends) {
        return Describe("unbeaten table cards", unbeaten) + " while m_playerDefends is " +
               std::to_string(s.m_playerDefends);
    }
    return {};
}

namespace {

std::string Expect(const RecordingView& view, int control, Picture expected, const char* what) {
    // The pictures themselves are compared; their numbers serve only the message.
    if (view.PictureIn(control) == expected) return {};
    return std::string(what) + " (control " + std::to_string(control) + ") shows picture " +
           std::to_string(view.NumberIn(control)) + ", not " +
           std::to_string(HeadlessView::NumberOf(expected));
}

std::string ExpectText(const RecordingView& view, int control, int value, const char* what) {
    if (view.TextIn(control) == std::to_string(value)) return {};
    return std::string(what) + " shows \"" + view.TextIn(control) + "\", not " + std::to_string(value);
}

std::string ExpectButton(const RecordingView& view, int button, bool on, const char* what) {
    if (view.IsEnabled(button) == on) return {};
    return std::string(what) + (on ? " is off, should be on" : " is on, should be off");
}

// Checks that each card carries the picture belonging to its rank and suit, which comparing the
// view with the state cannot show: a wrong picture in the state would match on both sides.
std::string CheckOwnPictures(const GameState& s) {
    const auto own = [](const Card& card) {
        return HeadlessView::NumberOf(card.picture) == CardPictureNumber(card.rank, card.suit);
    };
    const auto row = [&](const char* where, std::span<const Card> cards) -> std::string {
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (!own(cards[i])) return Describe(where, static_cast<int>(i)) + " shows another card's picture";
        }
        return {};
    };
    for (const std::string& error : {
             row("deck", std::span(s.m_deck).first(s.m_deckCount)),
             row("computer's slot", std::span(s.m_computerHand).first(s.m_computerCount)),
             row("player's slot", std::span(s.m_playerHand).first(s.m_playerCount)),
             row("attack slot", std::span(s.m_attack).first(s.m_attackCount)),
             row("defence slot", std::span(s.m_defence).first(s.m_defenceCount)),
         }) {
        if (!error.empty()) return error;
    }
    if (!own(s.m_trump)) return "the trump shows another card's picture";
    if (HeadlessView::NumberOf(s.m_backPicture) != pictures::kMarbledBack)
        return "the back picture is not the marbled back";
    if (HeadlessView::NumberOf(s.m_emptyPicture) != pictures::kFelt)
        return "the empty picture is not the felt";
    return {};
}

}  // namespace

std::string ViewShowsState(const RecordingView& view, const GameState& s) {
    using namespace controls;
    std::string e;
    const Picture empty = s.m_emptyPicture;
    // The first error stays in e, ends the loop and makes every later check skip itself.
    for (int k = 0; k < 6 && e.empty(); ++k) {
        e = Expect(view, kComputerPlaces[k], s.m_computerCount > k ? s.m_backPicture : empty,
                   "computer's place");
        if (e.empty())
            e = Expect(view, kPlayerPlaces[k], s.m_playerHand[s.m_handPage * 6 + k].picture,
                       "player's place");
        if (e.empty())
            e = Expect(view, kAttackPlaces[k], k < s.m_attackCount ? s.m_attack[k].picture : empty,
                       "attack place");
        if (e.empty())
            e = Expect(view, kDefencePlaces[k], k < s.m_defenceCount ? s.m_defence[k].picture : empty,
                       "defence place");
    }
    // The trump counts as the last card of the deck. With one card left the trump is shown and the
    // deck place is empty; from two cards up both are shown.
    if (e.empty())
        e = Expect(view, kTrumpPlace, s.m_deckCount >= 1 ? s.m_trump.picture : empty, "trump place");
    if (e.empty()) e = Expect(view, kDeckPlace, s.m_deckCount >= 2 ? s.m_backPicture : empty, "deck place");
    if (e.empty()) e = ExpectText(view, kComputerCounter, s.m_computerCount, "computer's counter");
    if (e.empty()) e = ExpectText(view, kPlayerCounter, s.m_playerCount, "player's counter");
    if (e.empty()) e = ExpectText(view, kDeckCounter, s.m_deckCount, "deck counter");
    if (e.empty()) e = ExpectText(view, kTrashCounter, s.m_trashCount, "trash counter");
    // Six cards fill one page, so the seventh turns Scroll on.
    if (e.empty()) e = ExpectButton(view, kScrollButton, s.m_playerCount > 6, "Scroll");
    // OK needs at least one attack card on the table, so it is off before the player's first card
    // of a round.
    if (e.empty()) e = ExpectButton(view, kOkButton, s.m_playerDefends == 0 && s.m_attackCount > 0, "OK");
    if (e.empty()) e = ExpectButton(view, kTakeButton, s.m_playerDefends == 1, "Take");
    if (!e.empty()) return e;
    // Neighbours are enough to prove the order: no card may rank higher than the one after it. A
    // hand of one card or none has no pairs to compare.
    for (int i = 0; i + 1 < s.m_playerCount; ++i) {
        if (RankHigher(s.m_playerHand[i].rank, s.m_playerHand[i + 1].rank)) {
            return Describe("the player's hand is not sorted at slot", i);
        }
    }
    return CheckOwnPictures(s);
}
