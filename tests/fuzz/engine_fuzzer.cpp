// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays one input as a sequence of games: the shuffle and every click come
// from the input bytes. A broken rule aborts, which the fuzzer reports as a
// crash and the corpus replay as a failed test.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/game.h"
#include "game/resource_ids.h"
#include "tests/support/random_player.h"
#include "tests/support/recording_view.h"
#include "tests/support/state_checks.h"

namespace {

class InputBytes {
public:
    InputBytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool Empty() const { return m_next == m_size; }
    // 0 once the input is used up, so a short input still deals whole decks.
    std::uint8_t Next() { return Empty() ? 0 : m_data[m_next++]; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_next = 0;
};

class InputRandom final : public RandomSource {
public:
    explicit InputRandom(InputBytes& bytes) : m_bytes(bytes) {}
    void Seed() override {}
    int Draw() override { return m_bytes.Next(); }

private:
    InputBytes& m_bytes;
};

// One byte, one event; New game is rare, as it ends whatever was found.
PlayerEvent EventOf(std::uint8_t byte) {
    if (byte >= 250) return {Action::NewGame, 0};
    switch (byte % 9) {
    case 6:
        return {Action::Ok, 0};
    case 7:
        return {Action::Take, 0};
    case 8:
        return {Action::Scroll, 0};
    default:
        return {Action::HandPlace, byte % 9};
    }
}

void Require(const std::string& error, const char* after) {
    if (error.empty()) return;
    std::fprintf(stderr, "after %s: %s\n", after, error.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputBytes bytes(data, size);
    InputRandom random(bytes);
    GameState state{};
    RecordingView view(state, RecordingView::Logging::Off);
    Game game(state, view, &random);
    GameChecker checker;

    const auto startGame = [&] {
        view.OpenTable();
        checker.NewGame();
        game.StartNewGame();
        Require(checker.Check(state), "a new game");
        Require(ViewShowsState(view, state), "a new game");
    };
    startGame();
    while (!bytes.Empty()) {
        const PlayerEvent event = EventOf(bytes.Next());
        Perform(game, view, event);
        if (event.action == Action::NewGame) checker.NewGame();
        Require(checker.Check(state), "an event");
        Require(ViewShowsState(view, state), "an event");
        if (view.Closed()) startGame();
    }
    return 0;
}
