// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/table_dialog.h"

#include "menu/table_menu.h"

namespace res {
namespace {

using namespace style;

// Every card place is 46 x 58 units, which holds a 69 x 94 picture.
constexpr int kW = 46;
constexpr int kH = 58;
constexpr unsigned kTablePlace = kSunken | kClientEdge;
constexpr unsigned kButton = kTabStop | kDisabled;

constexpr ControlTemplate kControls[] = {
    // The computer's hand; the order of creation is not left to right.
    PictureControl(1002, 7, 7, kW, kH, kSunken, 155),
    PictureControl(1004, 111, 7, kW, kH, kSunken, 155),
    PictureControl(1003, 59, 7, kW, kH, kSunken, 155),
    PictureControl(1006, 215, 7, kW, kH, kSunken, 155),
    PictureControl(1005, 163, 7, kW, kH, kSunken, 155),
    PictureControl(1007, 267, 7, kW, kH, kSunken, 155),
    TextControl(kNoId, 318, 13, 44, 8, 0, "Computer has"),
    TextControl(1000, 336, 25, 8, 8, 0, "6"),
    TextControl(kNoId, 331, 37, 18, 8, 0, "cards"),
    // The player's hand: only these places report clicks.
    PictureControl(1008, 7, 254, kW, kH, kSunken | kNotify, 181),
    TextControl(kNoId, 324, 263, 32, 8, 0, "You have"),
    TextControl(1001, 336, 275, 8, 8, 0, "6"),
    TextControl(kNoId, 331, 287, 18, 8, 0, "cards"),
    PictureControl(1009, 59, 254, kW, kH, kSunken | kNotify, 181),
    PictureControl(1010, 111, 254, kW, kH, kSunken | kNotify, 181),
    PictureControl(1011, 163, 254, kW, kH, kSunken | kNotify, 181),
    PictureControl(1012, 215, 254, kW, kH, kSunken | kNotify, 181),
    PictureControl(1013, 267, 254, kW, kH, kSunken | kNotify, 181),
    // The attack row: slot k is not control 1014 + k.
    PictureControl(1014, 7, 148, kW, kH, kTablePlace, 155),
    PictureControl(1015, 143, 149, kW, kH, kTablePlace, 155),
    PictureControl(1016, 75, 149, kW, kH, kTablePlace, 155),
    PictureControl(1017, 279, 149, kW, kH, kTablePlace, 155),
    PictureControl(1018, 211, 149, kW, kH, kTablePlace, 155),
    PictureControl(1019, 347, 149, kW, kH, kTablePlace, 155),
    // The defence row, each place over the lower right of its attack card.
    PictureControl(1020, 22, 189, kW, kH, kTablePlace, 155),
    PictureControl(1021, 90, 189, kW, kH, kTablePlace, 155),
    PictureControl(1022, 158, 189, kW, kH, kTablePlace, 155),
    PictureControl(1023, 226, 189, kW, kH, kTablePlace, 155),
    PictureControl(1024, 294, 189, kW, kH, kTablePlace, 155),
    PictureControl(1025, 362, 189, kW, kH, kTablePlace, 155),
    // The trump and, over its lower right, the deck.
    PictureControl(1026, 123, 70, kW, kH, kTablePlace, 179),
    PictureControl(1027, 153, 84, kW, kH, kModalFrame, 171),
    TextControl(1028, 210, 104, 9, 8, 0, "36"),
    TextControl(kNoId, 224, 104, 55, 8, 0, "cards left in deck"),
    ButtonControl(1029, 318, 298, 42, 14, kButton, "Scroll"),
    ButtonControl(1030, 225, 127, 38, 14, kButton, "OK"),
    ButtonControl(1031, 278, 127, 38, 14, kButton, "Take"),
    TextControl(1032, 15, 89, 101, 39, 0, "hints...."),
    TextControl(kNoId, 174, 74, 54, 8, 0, "<-- master card"),
    // The trash is decoration: it always shows the card back.
    PictureControl(1033, 355, 59, 53, 64, kModalFrame | kClientEdge, 196),
    TextControl(1034, 354, 126, 10, 8, 0, "0"),
    TextControl(kNoId, 366, 126, 45, 8, 0, "cards in trash"),
};

}  // namespace

constexpr DialogTemplate kTableDialog{
    "Tarvo game", 423, 319, frame::kMinimizeBox, &kTableMenu, kControls,
};

}  // namespace res
