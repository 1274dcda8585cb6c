#include "random_player.h"

#include "game/controls.h"

PlayerEvent RandomEvent(ChoiceSource& choices) {
    // Weights per thousand events.
    const unsigned roll = choices.Below(1000);
    if (roll < 2) return {Action::NewGame, 0};
    if (roll < 110) return {Action::Ok, 0};
    if (roll < 190) return {Action::Take, 0};
    if (roll < 260) return {Action::Scroll, 0};
    return {Action::HandPlace, static_cast<int>(choices.Below(6))};
}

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
