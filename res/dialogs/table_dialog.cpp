// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "res/dialogs/table_dialog.h"

#include "game/resource_ids.h"
#include "game/translatable.h"
#include "res/menu/table_menu.h"

namespace res {
namespace {

using namespace controls;
using namespace pictures;
using namespace style;

// Every card place is 46 x 58 units, which holds a 69 x 94 picture.
constexpr int kW = 46;
constexpr int kH = 58;
constexpr unsigned kTablePlace = kSunken | kClientEdge;
constexpr unsigned kButton = kTabStop | kDisabled;
// The window shows its own pictures before it is first shown, so which
// cards these are means nothing.
constexpr int kQueenOfClubs = kCardPictures[kClubs][kQueen];
constexpr int kKingOfHearts = kCardPictures[kHearts][kKing];
constexpr int kAceOfHearts = kCardPictures[kHearts][kAce];
constexpr int kJackOfDiamonds = kCardPictures[kDiamonds][kJack];

constexpr ControlTemplate kControls[] = {
    // The computer's hand; the order of creation is not left to right.
    PictureControl(kComputerPlaces[0], 7, 7, kW, kH, kSunken, kQueenOfClubs),
    PictureControl(kComputerPlaces[2], 111, 7, kW, kH, kSunken, kQueenOfClubs),
    PictureControl(kComputerPlaces[1], 59, 7, kW, kH, kSunken, kQueenOfClubs),
    PictureControl(kComputerPlaces[4], 215, 7, kW, kH, kSunken, kQueenOfClubs),
    PictureControl(kComputerPlaces[3], 163, 7, kW, kH, kSunken, kQueenOfClubs),
    PictureControl(kComputerPlaces[5], 267, 7, kW, kH, kSunken, kQueenOfClubs),
    // The words around each counter are worded with its count by the window
    // (ui/table/counter_words.cpp), which marks them for translation.
    TextControl(kComputerCounterLabel, 318, 13, 44, 8, 0, "Computer has"),
    TextControl(kComputerCounter, 336, 25, 8, 8, 0, "6"),
    TextControl(kComputerCounterWord, 331, 37, 18, 8, 0, "cards"),
    // The player's hand: only these places report clicks.
    PictureControl(kPlayerPlaces[0], 7, 254, kW, kH, kSunken | kNotify, kKingOfHearts),
    TextControl(kPlayerCounterLabel, 324, 263, 32, 8, 0, "You have"),
    TextControl(kPlayerCounter, 336, 275, 8, 8, 0, "6"),
    TextControl(kPlayerCounterWord, 331, 287, 18, 8, 0, "cards"),
    PictureControl(kPlayerPlaces[1], 59, 254, kW, kH, kSunken | kNotify, kKingOfHearts),
    PictureControl(kPlayerPlaces[2], 111, 254, kW, kH, kSunken | kNotify, kKingOfHearts),
    PictureControl(kPlayerPlaces[3], 163, 254, kW, kH, kSunken | kNotify, kKingOfHearts),
    PictureControl(kPlayerPlaces[4], 215, 254, kW, kH, kSunken | kNotify, kKingOfHearts),
    PictureControl(kPlayerPlaces[5], 267, 254, kW, kH, kSunken | kNotify, kKingOfHearts),
    // The attack row, not created in the order of its slots.
    PictureControl(kAttackPlaces[0], 7, 148, kW, kH, kTablePlace, kQueenOfClubs),
    PictureControl(kAttackPlaces[2], 143, 149, kW, kH, kTablePlace, kQueenOfClubs),
    PictureControl(kAttackPlaces[1], 75, 149, kW, kH, kTablePlace, kQueenOfClubs),
    PictureControl(kAttackPlaces[4], 279, 149, kW, kH, kTablePlace, kQueenOfClubs),
    PictureControl(kAttackPlaces[3], 211, 149, kW, kH, kTablePlace, kQueenOfClubs),
    PictureControl(kAttackPlaces[5], 347, 149, kW, kH, kTablePlace, kQueenOfClubs),
    // The defence row, each place over the lower right of its attack card.
    PictureControl(kDefencePlaces[0], 22, 189, kW, kH, kTablePlace, kQueenOfClubs),
    PictureControl(kDefencePlaces[1], 90, 189, kW, kH, kTablePlace, kQueenOfClubs),
    PictureControl(kDefencePlaces[2], 158, 189, kW, kH, kTablePlace, kQueenOfClubs),
    PictureControl(kDefencePlaces[3], 226, 189, kW, kH, kTablePlace, kQueenOfClubs),
    PictureControl(kDefencePlaces[4], 294, 189, kW, kH, kTablePlace, kQueenOfClubs),
    PictureControl(kDefencePlaces[5], 362, 189, kW, kH, kTablePlace, kQueenOfClubs),
    // The trump and, over its lower right, the deck.
    PictureControl(kTrumpPlace, 123, 70, kW, kH, kTablePlace, kAceOfHearts),
    PictureControl(kDeckPlace, 153, 84, kW, kH, kModalFrame, kJackOfDiamonds),
    TextControl(kDeckCounter, 210, 104, 9, 8, 0, "36"),
    TextControl(kDeckCounterWord, 224, 104, 55, 8, 0, "cards left in deck"),
    //: The button that shows the next six cards of your hand: about 55 pixels.
    ButtonControl(kScrollButton, 318, 298, 42, 14, kButton, TRANSLATABLE("TableDialog", "Scroll")),
    //: The button that ends your attack once the computer has beaten it: about 50 pixels.
    ButtonControl(kOkButton, 225, 127, 38, 14, kButton, TRANSLATABLE("TableDialog", "OK")),
    //: The button that picks up every card on the table: about 50 pixels; a verb, as a command.
    ButtonControl(kTakeButton, 278, 127, 38, 14, kButton, TRANSLATABLE("TableDialog", "Take")),
    TextControl(kHintLine, 15, 89, 101, 39, 0, "hints...."),
    //: Points left at the turned-up trump card: about 81 pixels.
    TextControl(kNoId, 174, 74, 54, 8, 0, TRANSLATABLE("TableDialog", "<-- master card")),
    // The trash is decoration: it always shows the card back.
    PictureControl(kTrashPicture, 355, 59, 53, 64, kModalFrame | kClientEdge, kMarbledBack),
    TextControl(kTrashCounter, 354, 126, 10, 8, 0, "0"),
    TextControl(kTrashCounterWord, 366, 126, 45, 8, 0, "cards in trash"),
};

}  // namespace

constexpr DialogTemplate kTableDialog{
    //: The table window's title, also the caption of every message box.
    TRANSLATABLE("TableDialog", "Tarvo game"),
    423,
    319,
    frame::kMinimizeBox,
    &kTableMenu,
    kControls,
    "TableDialog",
};

}  // namespace res
