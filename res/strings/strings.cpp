// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "res/strings/strings.h"

#include "game/translatable.h"

namespace res {

// Holds the two long texts, the change log and the rules of play, each marked with the name of the
// dialog that is its translation context. Both reach other files through the extern declarations
// in strings.h: without that include, a const at namespace scope would stay local to this file.
// The compiler joins neighbouring literals with nothing between them, so spaces and line breaks
// have to stand inside the quotes.
const char* const kChangeLog =
    //: The change log, in a scrolled box that does not wrap; keep its lines
    //: and the line break (CR LF) at the end of each.
    TRANSLATABLE("HistoryDialog",
                 "1 November 2001: version 0.2\r\n"
                 "Changes:\r\n"
                 "* Bugs with displaying player's cards are fixed.\r\n"
                 "* Added: this history, hyperlinks in \"about\" window, 'new game' menu and new icon. \r\n"
                 "* Computer became smarter.\r\n"
                 "* Player's cards are sorted\r\n"
                 "* Buttons disabling bug is fixed.\r\n"
                 "\r\n"
                 "30 October 2001: version 0.1");

//: How to play, in a scrolled box that wraps: paragraphs separated by an
//: empty line. Use the words of the buttons and of the table as they are
//: translated (Take, OK, Scroll, the master card, the trash).
const char kHowToPlay[] = TRANSLATABLE(
    "HowToPlayDialog",
    "You play against the computer with a deck of 36 cards: 6 up to ace in four suits. "
    "The deck is shuffled for every game, its bottom card is turned up (the master card), "
    "and its suit is trumps for the whole game. Each side gets six cards.\n"
    "\n"
    "Play goes in rounds. You lead the first round of every game. The leader lays a card, "
    "and the other side beats it with a higher card of the same suit or, if it is not a trump, "
    "with any trump. A trump is beaten only by a higher trump.\n"
    "\n"
    "After the first card the leader may add cards whose rank already lies on the table, "
    "up to six cards in a round, and each one is beaten the same way. To play a card, click it.\n"
    "\n"
    "When the computer has beaten your cards, press OK to end your move. When you cannot "
    "or will not beat the computer's card, press Take: you pick up every card on the table "
    "and the computer leads again. If the computer does not beat your card, it takes the "
    "table and you lead again. When every card is beaten, the table goes to the trash and "
    "the defender leads the next round.\n"
    "\n"
    "After each round both hands are refilled from the deck to six cards, the leader first; "
    "after a take only the leader draws. The turned-up card is drawn last.\n"
    "\n"
    "When the deck is gone, the first to run out of cards wins; when both run out in the "
    "same round, nobody wins. The program ends after the result.\n"
    "\n"
    "You see six of your cards at a time. When you hold more, Scroll shows the next six, "
    "and after the last of them the first six again.");

}  // namespace res
