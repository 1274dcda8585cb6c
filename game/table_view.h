// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "game/game_state.h"

// The display operations through which the rules show a game. The
// operations that carry rules of their own (the hand sort and paging, the
// counters, the order in which places are cleared) are written here once,
// on top of the few primitives at the bottom that a window implements.
// Every operation is virtual so that a recording view can log the calls
// the rules make.
class TableView {
public:
    explicit TableView(GameState& state) : m_state(state) {}
    virtual ~TableView() = default;
    TableView(const TableView&) = delete;
    TableView& operator=(const TableView&) = delete;

    // Loads anew at every call: two calls with one number give two handles.
    virtual Picture LoadPicture(int number) = 0;
    // k outside 0..5 shows nothing.
    virtual void ShowAttackCard(int k, Picture picture);
    virtual void ShowDefenceCard(int k, Picture picture);
    virtual void ShowTrumpPicture(Picture picture);
    virtual void ShowDeckPicture(Picture picture);
    virtual void ClearTableImages();
    virtual void ShowComputerHand();
    // Also sorts the player's hand by rank and disables Scroll and OK when
    // they cannot be used.
    virtual void ShowPlayerHand();
    virtual void UpdateCounters();
    virtual void SetHint(std::string_view text);
    // id is controls::kScrollButton, kOkButton or kTakeButton.
    virtual void EnableButton(int id, bool on) = 0;
    // Modal: returns when the player has closed the box.
    virtual void ShowMessage(std::string_view text) = 0;
    // Ends the table once the event being handled is over; returns at once.
    virtual void CloseTable() = 0;

protected:
    // Shows picture in the picture control numbered control.
    virtual void ShowPicture(int control, Picture picture) = 0;
    // Shows text in the text control numbered control.
    virtual void ShowText(int control, std::string_view text) = 0;

    GameState& m_state;
};
