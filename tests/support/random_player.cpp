// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/random_player.h"

#include "game/resource_ids.h"
#include "tests/support/plain_player.h"

namespace {

// Mixes blind and sensible play: about half the events come from BlindEvent, which ignores the
// state and picks a hand place for 0 to 6 of its ten draws, fitting or not.
PlayerEvent BlindEvent(ChoiceSource& choices) {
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

    const FittingPlaces fitting(s);
    // The draw stays below count, so it indexes only fitting places.
    if (fitting.count > 0) return {Action::HandPlace, fitting.places[choices.Below(fitting.count)]};
    if (view.IsEnabled(controls::kScrollButton) && choices.Below(3) != 0) return {Action::Scroll, 0};
    // With nothing to play, the defender takes and the attacker says OK.
    return {s.m_playerDefends ? Action::Take : Action::Ok, 0};
}
