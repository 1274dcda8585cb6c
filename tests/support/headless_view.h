// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

#include "game/table_view.h"

// A table with no screen: it keeps only what the player acts on, the
// enabled buttons and the close request. Pictures are handles that carry
// the number they were loaded from.
class HeadlessView : public TableView {
public:
    explicit HeadlessView(GameState& state) : TableView(state) {}

    Picture LoadPicture(int number) override;
    void EnableButton(int id, bool on) override;
    void ShowMessage(std::string_view) override {}
    void CloseTable() override { m_closed = true; }

    bool IsEnabled(int button) const;
    bool Closed() const { return m_closed; }
    // A fresh window: all three buttons off, no close request.
    virtual void OpenTable();

    // The number a handle of this view was loaded from (numbers below 1024).
    static int NumberOf(Picture picture);

protected:
    void ShowPicture(int, Picture) override {}
    void ShowText(int, std::string_view) override {}

private:
    std::array<bool, 3> m_enabled{};
    bool m_closed = false;
    std::uint32_t m_loads = 0;
};
