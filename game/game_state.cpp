// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game_state.h"

// Sets the counters and flags for a full, undealt deck; card entries keep their old contents,
// which the zeroed counts make stale.
void ResetCounters(GameState& state) {
    state.m_computerCount = 0;
    state.m_playerCount = 0;
    state.m_deckCount = kDeckSize;
    state.m_handPage = 0;
    state.m_trashCount = 0;
    state.m_attackCount = 0;
    state.m_defenceCount = 0;
    state.m_playerDefends = 0;
    state.m_result = ResultNone;
    state.m_suitRemembered = 0;
}
