// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/resource_ids.h"
#include "tests/support/headless_view.h"

// A view for tests. It logs every operation the rules call, in order and
// with its arguments (pictures by the number they were loaded from), e.g.
// "ShowAttackCard(0, 175)" or "EnableButton(1030, off)"; what an operation
// calls on its own (ShowPlayerHand's UpdateCounters) is not logged. It also
// keeps the screen: the picture and text last shown in every control and
// the state of every button.
// The log entries of the operations that take a number, written as the
// view writes them, so that expectations can name the number.
namespace logged {
std::string LoadPicture(int number);
std::string ShowTrumpPicture(int number);
std::string ShowDeckPicture(int number);
std::string EnableButton(int id, bool on);
}  // namespace logged

class RecordingView : public HeadlessView {
public:
    enum class Logging { On, Off };

    explicit RecordingView(GameState& state, Logging logging = Logging::On)
        : HeadlessView(state), m_logging(logging == Logging::On) {}

    struct Message {
        std::string text;
        // m_result while the box was open.
        std::uint8_t result;
    };

    Picture LoadPicture(int number) override;
    void ShowAttackCard(int k, Picture picture) override;
    void ShowDefenceCard(int k, Picture picture) override;
    void ShowTrumpPicture(Picture picture) override;
    void ShowDeckPicture(Picture picture) override;
    void ClearTableImages() override;
    void ShowComputerHand() override;
    void ShowPlayerHand() override;
    void UpdateCounters() override;
    void SetHint(std::string_view text) override;
    void EnableButton(int id, bool on) override;
    void ShowMessage(std::string_view text) override;
    void CloseTable() override;
    // Also blanks the screen and forgets the log and the messages.
    void OpenTable() override;

    const std::vector<std::string>& Log() const { return m_log; }
    void ClearLog() { m_log.clear(); }
    const std::vector<Message>& Messages() const { return m_messages; }

    // kNoPicture for a control that was never given one.
    Picture PictureIn(int control) const;
    // The number the picture in control was loaded from; 0 if none.
    int NumberIn(int control) const;
    const std::string& TextIn(int control) const;

protected:
    void ShowPicture(int control, Picture picture) override;
    void ShowText(int control, std::string_view text) override;

private:
    static constexpr int kFirstControl = controls::kComputerCounter;
    static constexpr int kControls = controls::kTrashCounter - kFirstControl + 1;

    struct Nested {
        RecordingView& view;
        ~Nested() { --view.m_depth; }
    };
    // Logs entry() unless the rules' call is made from inside another
    // operation of this view.
    template <typename Entry>
    Nested Enter(Entry entry) {
        if (m_depth == 0 && m_logging) m_log.push_back(entry());
        ++m_depth;
        return Nested{*this};
    }
    static std::size_t Slot(int control);

    bool m_logging;
    int m_depth = 0;
    std::vector<std::string> m_log;
    std::vector<Message> m_messages;
    std::array<Picture, kControls> m_pictures{};
    std::array<std::string, kControls> m_texts{};
};
