// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/random_player.h"

#include "game/hand.h"
#include "game/resource_ids.h"

namespace {

// Would the player's card be taken, as far as the player can tell?
bool Fits(const GameState& s, unsigned tableRanks, const Card& card) {
    // The player may only answer an attack card that is still unbeaten, and that is the last one.
    // With the counts at 2 and 1 the card must beat m_attack[1]; at 2 and 2 nothing fits.
    if (s.m_playerDefends) {
        return s.m_attackCount > s.m_defenceCount && Beats(card, s.m_attack[s.m_attackCount - 1], s.m_trump);
    }
    return s.m_defenceCount == 0 || RankOnTable(s, tableRanks, card);
}

PlayerEvent BlindEvent(ChoiceSource& choices) {
    // Values 0 to 6 reach the default, so seven blind events in ten are hand places and each
    // button gets one in ten.
    switch (choices.Below(10)) {
    case 7:
        return {Action::Ok, 0};
    case 8:
        return {Action::Take, 0};
    case 9:
        return {Action::Scroll, 0};
    default:
        return {Action::HandPlace, static_cast<int>(choices.Below(6))};
    }
}

}  // namespace

PlayerEvent RandomEvent(const GameState& s, const HeadlessView& view, ChoiceSource& choices) {
    if (choices.Below(2000) == 0) return {Action::NewGame, 0};
    if (choices.Below(2) == 0) return BlindEvent(choices);

    int fitting[6];
    unsigned count = 0;
    const unsigned ranks = s.m_playerDefends ? 0 : TableRanks(s);
    for (int k = 0; k < 6; ++k) {
        // Page 2, place 3 is slot 2 * 6 + 3 = 15.
        const Card& card = s.m_playerHand[s.m_handPage * 6 + k];
        if (card.picture != s.m_emptyPicture && Fits(s, ranks, card)) fitting[count++] = k;
    }
    // The check on count also keeps the bound above zero, since SeededChoices divides by it.
    if (count > 0) return {Action::HandPlace, fitting[choices.Below(count)]};
    // Scroll is taken two times in three; the remaining third ends the search, so the player does
    // not page through a hand forever.
    if (view.IsEnabled(controls::kScrollButton) && choices.Below(3) != 0) return {Action::Scroll, 0};
    return {s.m_playerDefends ? Action::Take : Action::Ok, 0};
}

bool Perform(Game& game, const HeadlessView& view, PlayerEvent event) {
    switch (event.action) {
    case Action::HandPlace:
        game.OnHandPlace(event.place);
        return true;
    case Action::Ok:
        // A refused button returns before the game is touched. Hand places and New game have no
        // such check.
        if (!view.IsEnabled(controls::kOkButton)) return false;
        game.OnOkButton();
        return true;
    case Action::Take:
        if (!view.IsEnabled(controls::kTakeButton)) return false;
        game.OnTake();
        return true;
    case Action::Scroll:
        if (!view.IsEnabled(controls::kScrollButton)) return false;
        game.OnScroll();
        return true;
    case Action::NewGame:
        game.OnNewGame();
        return true;
    }
    return false;
}
