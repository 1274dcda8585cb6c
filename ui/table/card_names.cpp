// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table/card_names.h"

#include <QCoreApplication>

#include <array>
#include <iterator>

#include "game/card.h"
#include "game/resource_ids.h"

namespace {

struct Entry {
    const char* source;
    const char* form;
};

// Each card's name whole in each role, so that a language can give it
// its article, its case and its word order; the suits and ranks in the
// order of pictures::kCardPictures. The English box keeps the letter of
// the card's corner, as the rules' message has it.
using Names = std::array<std::array<Entry, 9>, 4>;

constexpr Names kAlone = {{
    {{
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "6 of hearts", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "7 of hearts", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "8 of hearts", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "9 of hearts", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "10 of hearts", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "Jack of hearts", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "Queen of hearts", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "King of hearts", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "Ace of hearts", "alone"),
    }},
    {{
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "6 of diamonds", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "7 of diamonds", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "8 of diamonds", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "9 of diamonds", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "10 of diamonds", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "Jack of diamonds", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "Queen of diamonds", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "King of diamonds", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "Ace of diamonds", "alone"),
    }},
    {{
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "6 of clubs", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "7 of clubs", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "8 of clubs", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "9 of clubs", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "10 of clubs", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "Jack of clubs", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "Queen of clubs", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "King of clubs", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "Ace of clubs", "alone"),
    }},
    {{
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "6 of spades", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "7 of spades", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "8 of spades", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "9 of spades", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "10 of spades", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "Jack of spades", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "Queen of spades", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "King of spades", "alone"),
        //: Named alone or as the subject: a picture's name, "The master card is %1."
        QT_TRANSLATE_NOOP3("Cards", "Ace of spades", "alone"),
    }},
}};

constexpr Names kObject = {{
    {{
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "6 of hearts", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "7 of hearts", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "8 of hearts", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "9 of hearts", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "10 of hearts", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "Jack of hearts", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "Queen of hearts", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "King of hearts", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "Ace of hearts", "object"),
    }},
    {{
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "6 of diamonds", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "7 of diamonds", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "8 of diamonds", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "9 of diamonds", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "10 of diamonds", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "Jack of diamonds", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "Queen of diamonds", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "King of diamonds", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "Ace of diamonds", "object"),
    }},
    {{
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "6 of clubs", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "7 of clubs", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "8 of clubs", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "9 of clubs", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "10 of clubs", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "Jack of clubs", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "Queen of clubs", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "King of clubs", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "Ace of clubs", "object"),
    }},
    {{
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "6 of spades", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "7 of spades", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "8 of spades", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "9 of spades", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "10 of spades", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "Jack of spades", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "Queen of spades", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "King of spades", "object"),
        //: As the object of beats, leads, adds: "The computer leads %1."
        QT_TRANSLATE_NOOP3("Cards", "Ace of spades", "object"),
    }},
}};

constexpr Names kAfterWith = {{
    {{
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "6 of hearts", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "7 of hearts", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "8 of hearts", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "9 of hearts", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "10 of hearts", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "Jack of hearts", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "Queen of hearts", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "King of hearts", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "Ace of hearts", "after with"),
    }},
    {{
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "6 of diamonds", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "7 of diamonds", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "8 of diamonds", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "9 of diamonds", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "10 of diamonds", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "Jack of diamonds", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "Queen of diamonds", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "King of diamonds", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "Ace of diamonds", "after with"),
    }},
    {{
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "6 of clubs", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "7 of clubs", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "8 of clubs", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "9 of clubs", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "10 of clubs", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "Jack of clubs", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "Queen of clubs", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "King of clubs", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "Ace of clubs", "after with"),
    }},
    {{
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "6 of spades", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "7 of spades", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "8 of spades", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "9 of spades", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "10 of spades", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "Jack of spades", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "Queen of spades", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "King of spades", "after with"),
        //: After with: "The computer beats ... with %2."
        QT_TRANSLATE_NOOP3("Cards", "Ace of spades", "after with"),
    }},
}};

constexpr Names kInWrongMoveBox = {{
    {{
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "6 of hearts", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "7 of hearts", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "8 of hearts", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "9 of hearts", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "10 of hearts", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "J of hearts", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "Q of hearts", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "K of hearts", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "A of hearts", "wrong-move box"),
    }},
    {{
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "6 of diamonds", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "7 of diamonds", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "8 of diamonds", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "9 of diamonds", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "10 of diamonds", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "J of diamonds", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "Q of diamonds", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "K of diamonds", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "A of diamonds", "wrong-move box"),
    }},
    {{
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "6 of clubs", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "7 of clubs", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "8 of clubs", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "9 of clubs", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "10 of clubs", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "J of clubs", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "Q of clubs", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "K of clubs", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "A of clubs", "wrong-move box"),
    }},
    {{
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "6 of spades", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "7 of spades", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "8 of spades", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "9 of spades", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "10 of spades", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "J of spades", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "Q of spades", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "K of spades", "wrong-move box"),
        //: In the wrong-move box: write it as named alone, in words.
        QT_TRANSLATE_NOOP3("Cards", "A of spades", "wrong-move box"),
    }},
}};

const Names& NamesIn(CardRole role) {
    switch (role) {
    case CardRole::Object:
        return kObject;
    case CardRole::AfterWith:
        return kAfterWith;
    case CardRole::InWrongMoveBox:
        return kInWrongMoveBox;
    case CardRole::Alone:
        break;
    }
    return kAlone;
}

}  // namespace

QString CardName(int number, CardRole role) {
    for (std::size_t suit = 0; suit < std::size(pictures::kCardPictures); ++suit) {
        for (std::size_t rank = 0; rank < std::size(pictures::kCardPictures[suit]); ++rank) {
            if (pictures::kCardPictures[suit][rank] != number) continue;
            const Entry& name = NamesIn(role)[suit][rank];
            return QCoreApplication::translate("Cards", name.source, name.form);
        }
    }
    return {};
}

QString CardName(const Card& card, CardRole role) {
    return CardName(CardPictureNumber(card.rank, card.suit), role);
}
