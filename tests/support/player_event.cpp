// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/player_event.h"

#include "game/resource_ids.h"

// Returns false, leaving the game untouched, when the button for Ok, Take or Scroll is off. A hand
// place or a new game is passed on without asking the view, so true means the call was made, not
// that a card was accepted.
bool Perform(Game& game, const HeadlessView& view, PlayerEvent event) {
    switch (event.action) {
    case Action::HandPlace:
        game.OnHandPlace(event.place);
        return true;
    case Action::Ok:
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
