// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string_view>

#include "game/game_state.h"
#include "game/side.h"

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

    // What happened, as facts, for a window that words them in its own
    // language. Each shows by default what the operations above show, the
    // English message included, so a view that asks for nothing more sees
    // the same calls.
    // A card laid from side's hand into place k of row; by default
    // ShowAttackCard or ShowDefenceCard.
    virtual void ShowLaidCard(Side side, TableRow row, int k, const Card& card);
    // Every table card has gone into taker's hand; by default
    // ClearTableImages.
    virtual void ShowTakenTable(Side taker);
    // cards have just been drawn from the deck into side's hand, in the
    // order drawn; by default nothing is shown.
    virtual void ShowDrawnCards(Side side, std::span<const Card> cards);
    // The player's card whose rank lies nowhere on the table; by default
    // ShowMessage with kWrongMoveMessage: "Wrong move 7 of hearts".
    virtual void ShowWrongMove(const Card& card);
    // The player's card, which does not beat attack, the computer's card
    // left unbeaten: the rules ignore it, and by default nothing is shown.
    virtual void ShowRefusedDefence(const Card& card, const Card& attack);

protected:
    // Shows picture in the picture control numbered control.
    virtual void ShowPicture(int control, Picture picture) = 0;
    // Shows text in the text control numbered control.
    virtual void ShowText(int control, std::string_view text) = 0;

    GameState& m_state;
};
