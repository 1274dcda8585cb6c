// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// 20,000 games from fixed seeds by the random player, folded into one
// checksum: every call the rules make on the view (the operations, and the
// pictures, texts and buttons they set, in order), every message with the
// result it was shown under, and the record after every event. The pinned
// values are what the rules gave when this test was written, so any change
// to what a game does, however small, shows here; a change that is meant to
// alter play must say so and pin the new values.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "tests/support/random_player.h"
#include "tests/support/recording_view.h"

namespace {

// FNV-1a, 64 bits.
class Checksum {
public:
    void Add(std::string_view bytes) {
        for (const char c : bytes) {
            m_value ^= static_cast<unsigned char>(c);
            m_value *= 0x100000001b3u;
        }
        Add(std::uint64_t{0xff});  // a separator, so "ab","c" differs from "a","bc"
    }
    void Add(std::uint64_t number) {
        for (int i = 0; i < 8; ++i) {
            m_value ^= (number >> (8 * i)) & 0xff;
            m_value *= 0x100000001b3u;
        }
    }
    std::uint64_t Value() const { return m_value; }

private:
    std::uint64_t m_value = 0xcbf29ce484222325u;
};

std::uint64_t Handle(Picture picture) {
    return static_cast<std::uint32_t>(picture);
}

// Texts by their place among the shared texts: addresses differ per build.
template <std::size_t N>
std::uint64_t IndexIn(const char* text, const char* const (&texts)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (text == texts[i]) return i;
    }
    return 0xee;
}

void AddCard(Checksum& sum, const Card& card) {
    sum.Add(IndexIn(card.rank, kRankTexts));
    sum.Add(IndexIn(card.suit, kSuitTexts));
    sum.Add(Handle(card.picture));
}

void AddCards(Checksum& sum, const Card* cards, int count) {
    sum.Add(static_cast<std::uint64_t>(count));
    for (int i = 0; i < count; ++i)
        AddCard(sum, cards[i]);
}

// What the record holds: every counter and flag, every valid card, and the
// picture of every hand slot (the empty-slot rule). Stale entries beyond a
// count mean nothing and are left out.
void AddState(Checksum& sum, const GameState& s) {
    for (const std::uint8_t counter :
         {s.m_playerDefends, s.m_computerCount, s.m_playerCount, s.m_deckCount, s.m_handPage, s.m_trashCount,
          s.m_result, s.m_suitRemembered, s.m_attackCount, s.m_defenceCount}) {
        sum.Add(counter);
    }
    if (s.m_suitRemembered) sum.Add(std::string_view(s.m_rememberedSuit.data()));
    AddCards(sum, s.m_deck.data(), s.m_deckCount);
    AddCard(sum, s.m_trump);
    AddCards(sum, s.m_computerHand.data(), s.m_computerCount);
    AddCards(sum, s.m_playerHand.data(), s.m_playerCount);
    AddCards(sum, s.m_attack.data(), s.m_attackCount);
    AddCards(sum, s.m_defence.data(), s.m_defenceCount);
    for (int i = 0; i < kHandSlots; ++i) {
        sum.Add(Handle(s.m_computerHand[i].picture));
        sum.Add(Handle(s.m_playerHand[i].picture));
    }
    sum.Add(Handle(s.m_backPicture));
    sum.Add(Handle(s.m_emptyPicture));
}

// Adds every call the rules make, the ones made from inside another
// operation included, to the checksum as it happens.
class ChecksumView final : public RecordingView {
public:
    ChecksumView(GameState& state, Checksum& sum) : RecordingView(state), m_sum(sum) {}

    Picture LoadPicture(int number) override {
        const Picture picture = RecordingView::LoadPicture(number);
        Add('L', static_cast<std::uint64_t>(number), Handle(picture));
        return picture;
    }
    void EnableButton(int id, bool on) override {
        Add('B', static_cast<std::uint64_t>(id), on);
        RecordingView::EnableButton(id, on);
    }
    void ShowMessage(std::string_view text) override {
        Add('M', m_state.m_result, 0);
        m_sum.Add(text);
        RecordingView::ShowMessage(text);
    }
    void CloseTable() override {
        Add('C', 0, 0);
        RecordingView::CloseTable();
    }

protected:
    void ShowPicture(int control, Picture picture) override {
        Add('P', static_cast<std::uint64_t>(control), Handle(picture));
        RecordingView::ShowPicture(control, picture);
    }
    void ShowText(int control, std::string_view text) override {
        Add('T', static_cast<std::uint64_t>(control), 0);
        m_sum.Add(text);
        RecordingView::ShowText(control, text);
    }

private:
    void Add(char kind, std::uint64_t a, std::uint64_t b) {
        m_sum.Add(static_cast<std::uint64_t>(kind));
        m_sum.Add(a);
        m_sum.Add(b);
    }

    Checksum& m_sum;
};

// The logged operations of the last event, then the record.
void AddEvent(Checksum& sum, RecordingView& view, const GameState& state) {
    for (const std::string& entry : view.Log())
        sum.Add(entry);
    view.ClearLog();
    AddState(sum, state);
}

struct Checkpoint {
    int games;
    std::uint64_t checksum;
};

// Earlier checkpoints narrow down the first game that plays differently.
constexpr Checkpoint kCheckpoints[] = {
    {1, 0x6a42ea27e6d27376},
    {100, 0x439c55a776cbca3a},
    {2000, 0xce682b9bebd6e743},
    {20000, 0x16d8c63e9e8525de},
};

TEST(Checksum, TwentyThousandGamesPlayAsTheyDid) {
#ifdef TARVO_SANITIZE
    // A sanitized debug build plays some twenty times slower.
    constexpr int kGames = 2000;
#else
    constexpr int kGames = 20000;
#endif
    Checksum sum;
    GameState state{};
    ChecksumView view(state, sum);
    PseudoRandom decks(13);
    SeededChoices choices(13 ^ 0x5eed);
    Game game(state, view, &decks);

    int next = 0;
    long long events = 0;
    for (int played = 1; played <= kGames; ++played) {
        view.OpenTable();
        game.StartNewGame();
        AddEvent(sum, view, state);
        while (!view.Closed()) {
            const PlayerEvent event = PlayRandomEvent(game, state, view, choices);
            sum.Add(static_cast<std::uint64_t>(event.action));
            sum.Add(static_cast<std::uint64_t>(event.place));
            AddEvent(sum, view, state);
            ++events;
        }
        if (played == kCheckpoints[next].games) {
            std::printf("after %d games, %lld events: %016llx\n", played, events,
                        static_cast<unsigned long long>(sum.Value()));
            ASSERT_EQ(sum.Value(), kCheckpoints[next].checksum)
                << "a game among games " << (next == 0 ? 1 : kCheckpoints[next - 1].games + 1) << " to "
                << played << " plays differently";
            ++next;
        }
    }
}

}  // namespace
