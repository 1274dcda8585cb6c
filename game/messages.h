// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The message of a card laid whose rank lies nowhere on the table, as the
// rules word it in English: %1 is its rank text and %2 its suit text. A
// window that speaks another language words the card itself
// (TableView::ShowWrongMove), so this text is not translated.
inline constexpr char kWrongMoveMessage[] = "Wrong move %1 of %2";
