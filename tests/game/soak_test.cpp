// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Complete games from random decks, played by a random player, with every
// check after every event. TARVO_SOAK_GAMES sets the number of games and
// TARVO_SOAK_SEED the seed, to repeat a failure or to run longer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/random_player.h"
#include "tests/support/state_checks.h"

namespace {

// Plays random games to their end and stops at the first event that breaks a rule or leaves the
// screen out of step with the state. One seed feeds two generators, for the decks and for the
// player's choices, and both run on from game to game. After every event the checker looks at the
// state first and the view second. When the table closes, exactly one result message must have
// been shown, and it must agree with the hands left.
std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    // An unset or empty variable gives the fallback. Reading stops at the first character that is
    // not a digit, so "200x" gives 200.
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

const char* ActionName(PlayerEvent event) {
    switch (event.action) {
    case Action::HandPlace:
        return "hand place";
    case Action::Ok:
        return "OK";
    case Action::Take:
        return "Take";
    case Action::Scroll:
        return "Scroll";
    case Action::NewGame:
        return "New game";
    }
    return "?";
}

// The message a finished game must have shown, read from the hands left.
std::string ExpectedResult(const GameState& s) {
    // This test must come first: with both hands empty the next line would call it a win for the
    // player.
    if (s.m_playerCount == 0 && s.m_computerCount == 0) return "No winner this time";
    return s.m_playerCount == 0 ? "You have won" : "Computer has won";
}

bool IsResult(const std::string& text) {
    return text == "You have won" || text == "Computer has won" || text == "No winner this time";
}

TEST(Soak, RandomGamesKeepTheRulesAndTheScreen) {
    const std::uint64_t games = FromEnvironment("TARVO_SOAK_GAMES", 50000);
    const std::uint64_t seed = FromEnvironment("TARVO_SOAK_SEED", 1);
    // Turns a game that never ends into a failure. Restarts do not reset the count.
    constexpr int kMaxEventsPerGame = 100000;

    GameState state{};
    // The log is never read here, but the messages are, and they are needed with logging off too.
    RecordingView view(state, RecordingView::Logging::Off);
    PseudoRandom decks(seed);
    SeededChoices choices(seed ^ 0x5eed);
    Game game(state, view, &decks);
    GameChecker checker;

    std::uint64_t completed = 0;
    std::uint64_t events = 0;
    std::uint64_t restarts = 0;
    while (completed < games) {
        view.OpenTable();
        checker.NewGame();
        game.StartNewGame();
        // Counting from 0 relies on the message list being empty for each newly opened table; an
        // old result would be counted again.
        std::size_t firstMessage = 0;
        int eventsInGame = 0;
        std::string error = checker.Check(state);
        if (error.empty()) error = ViewShowsState(view, state);
        // Names the event in the failure text if the deal itself fails a check.
        PlayerEvent event{Action::NewGame, 0};
        while (error.empty() && !view.Closed()) {
            if (++eventsInGame > kMaxEventsPerGame) {
                error = "the game does not end";
                break;
            }
            event = PlayRandomEvent(game, state, view, choices);
            ++events;
            // The abandoned game's messages are skipped and the checker starts afresh before it
            // sees the new deal.
            if (event.action == Action::NewGame) {
                checker.NewGame();
                firstMessage = view.Messages().size();
                ++restarts;
            }
            error = checker.Check(state);
            if (error.empty()) error = ViewShowsState(view, state);
        }
        if (error.empty()) {
            int results = 0;
            for (std::size_t i = firstMessage; i < view.Messages().size(); ++i) {
                if (!IsResult(view.Messages()[i].text)) continue;
                ++results;
                if (view.Messages()[i].text != ExpectedResult(state)) {
                    error = "announced \"" + view.Messages()[i].text + "\", but the hands say \"" +
                            ExpectedResult(state) + "\"";
                }
            }
            if (results != 1) error = std::to_string(results) + " result messages in one game";
        }
        // The game number counts from 0 and the generators are not reseeded, so repeating game 41
        // takes the same seed and at least 42 games.
        ASSERT_EQ(error, "") << "game " << completed << " (seed " << seed << "), event " << eventsInGame
                             << " (" << ActionName(event) << " " << event.place << ")";
        ++completed;
    }
    RecordProperty("events", std::to_string(events));
    RecordProperty("restarts", std::to_string(restarts));
    std::printf("%llu games, %llu events, %llu new games in the middle of a game\n",
                static_cast<unsigned long long>(completed), static_cast<unsigned long long>(events),
                static_cast<unsigned long long>(restarts));
}

}  // namespace
