// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every sentence that names a card, with every card, in every language, as
// the window builds it from the translations: each holds the card's whole
// name in the form its translator comment gives, no argument left over,
// the Romance languages' names with their article, and the wrong-move box
// in words. English stays as the rules and the screen reader had it.

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/card.h"
#include "game/messages.h"
#include "game/resource_ids.h"
#include "tests/support/qt/message_boxes.h"
#include "tests/support/qt/qstring_print.h"
#include "tests/support/qt/run_modal.h"
#include "tests/support/qt/table_driver.h"
#include "tests/translations/translated_sources.h"
#include "tests/ui/stacked_deck.h"
#include "ui/table/card_names.h"
#include "ui/table/game_texts.h"
#include "ui/table/picture_names.h"
#include "ui/table/table_dlg.h"
#include "ui/table/table_news.h"

using namespace Qt::StringLiterals;

namespace {

// Crosses every card with every entry of kSentences: each text is built by telling facts to a
// CTableNews, or by asking for the picture or wrong-move text directly, and must hold what
// CardName gives for the entry's role. The parameterized suites do their checks once per language,
// which their fixture installs first. The English test compares whole sentences with literal
// texts, and the last test plays a wrong move in a real table window. Sentence names tie
// kSentences to the English rows, so the two must change together.
struct NamedCard {
    Card card;
    const char* rank;
    const char* suit;
};

// Sized by the two text tables, so a rank or suit added there is tested as well. The raw texts
// stay beside the card for the failure messages and the English expectations.
std::vector<NamedCard> EveryCard() {
    std::vector<NamedCard> cards;
    for (std::size_t s = 0; s < std::size(kSuitTexts); ++s) {
        for (std::size_t r = 0; r < std::size(kRankTexts); ++r)
            cards.push_back({{kRankTexts[r], kSuitTexts[s], {}}, kRankTexts[r], kSuitTexts[s]});
    }
    return cards;
}

// One sentence with a card in it, built through the news as the window
// tells it the facts, and the role the card stands in there.
struct Sentence {
    // Also the key by which the English test finds the entry, so it must be unique and spelled as
    // in the row there.
    const char* name;
    CardRole role;
    // card is the one under test; other fills the second place where a sentence has one. As this
    // is a plain function pointer, the outer lambdas in kSentences cannot capture anything.
    QString (*build)(const Card& card, const Card& other);
};

// Returns what the news has gathered since the last Take. facts may call Take itself to drop the
// sentences about its set-up, which leaves just the one under test.
QString News(CTableNews::Action action, const std::function<void(CTableNews&)>& facts) {
    CTableNews news;
    news.Begin(action);
    facts(news);
    return news.Take();
}

const Sentence kSentences[] = {
    {"the computer leads", CardRole::Object,
     [](const Card& card, const Card&) {
         return News(CTableNews::Action::Ok,
                     [&](CTableNews& n) { n.CardLaid(Side::Computer, TableRow::Attack, 0, card); });
     }},
    {"the computer adds", CardRole::Object,
     [](const Card& card, const Card& other) {
         return News(CTableNews::Action::HandCard, [&](CTableNews& n) {
             // A pair laid first makes the next attack card, at place 1, an added one; a card at
             // place 0 of an empty table is told as a lead. other can stand on both sides of the
             // pair, as Take drops its sentences.
             n.CardLaid(Side::Computer, TableRow::Attack, 0, other);
             n.CardLaid(Side::Player, TableRow::Defence, 0, other);
             n.Take();
             n.CardLaid(Side::Computer, TableRow::Attack, 1, card);
         });
     }},
    {"the computer beats your card", CardRole::Object,
     [](const Card& card, const Card& other) {
         return News(CTableNews::Action::HandCard, [&](CTableNews& n) {
             // The attack card is laid before Take, yet the sentence told at the defence still
             // names it: "The computer beats King of diamonds with 6 of spades."
             n.CardLaid(Side::Player, TableRow::Attack, 0, card);
             n.Take();
             n.CardLaid(Side::Computer, TableRow::Defence, 0, other);
         });
     }},
    {"the computer beats with the card", CardRole::AfterWith,
     [](const Card& card, const Card& other) {
         return News(CTableNews::Action::HandCard, [&](CTableNews& n) {
             n.CardLaid(Side::Player, TableRow::Attack, 0, other);
             n.Take();
             // Here card is the defence, so its name follows "with" and takes the other role.
             n.CardLaid(Side::Computer, TableRow::Defence, 0, card);
         });
     }},
    {"you lead", CardRole::Object,
     [](const Card& card, const Card&) {
         return News(CTableNews::Action::HandCard,
                     [&](CTableNews& n) { n.CardLaid(Side::Player, TableRow::Attack, 0, card); });
     }},
    {"you add", CardRole::Object,
     [](const Card& card, const Card& other) {
         return News(CTableNews::Action::HandCard, [&](CTableNews& n) {
             n.CardLaid(Side::Player, TableRow::Attack, 0, other);
             n.CardLaid(Side::Computer, TableRow::Defence, 0, other);
             n.Take();
             n.CardLaid(Side::Player, TableRow::Attack, 1, card);
         });
     }},
    {"you beat the computer's card", CardRole::Object,
     [](const Card& card, const Card& other) {
         return News(CTableNews::Action::HandCard, [&](CTableNews& n) {
             n.CardLaid(Side::Computer, TableRow::Attack, 0, card);
             n.Take();
             n.CardLaid(Side::Player, TableRow::Defence, 0, other);
         });
     }},
    {"you beat with the card", CardRole::AfterWith,
     [](const Card& card, const Card& other) {
         return News(CTableNews::Action::HandCard, [&](CTableNews& n) {
             n.CardLaid(Side::Computer, TableRow::Attack, 0, other);
             n.Take();
             n.CardLaid(Side::Player, TableRow::Defence, 0, card);
         });
     }},
    {"you draw", CardRole::Object,
     [](const Card& card, const Card& other) {
         // card comes second, so its name is tested where it follows another in a list.
         const Card drawn[] = {other, card};
         return News(CTableNews::Action::Ok, [&](CTableNews& n) { n.CardsDrawn(Side::Player, drawn); });
     }},
    {"your card does not beat", CardRole::Alone,
     [](const Card& card, const Card& other) {
         // The first argument is the card the player tried, the second the one it fails to beat;
         // the next entry swaps them.
         return News(CTableNews::Action::HandCard, [&](CTableNews& n) { n.DefenceRefused(card, other); });
     }},
    {"the card yours does not beat", CardRole::Object,
     [](const Card& card, const Card& other) {
         return News(CTableNews::Action::HandCard, [&](CTableNews& n) { n.DefenceRefused(other, card); });
     }},
    {"the page Scroll shows", CardRole::Alone,
     [](const Card& card, const Card& other) {
         const Card shown[] = {card, other};
         // First card, last card and total: "Cards 7 to 8 of 8" matches the two cards in shown.
         return News(CTableNews::Action::Other, [&](CTableNews& n) { n.PageShown(7, 8, 8, shown); });
     }},
    {"the master card", CardRole::Alone,
     [](const Card& card, const Card&) {
         return News(CTableNews::Action::NewGame, [&](CTableNews& n) { n.TrumpShown(card); });
     }},
    {"a picture's name", CardRole::Alone,
     [](const Card& card, const Card&) { return PictureName(CardPictureNumber(card.rank, card.suit)); }},
    {"the wrong-move box", CardRole::InWrongMoveBox,
     [](const Card& card, const Card&) { return WrongMoveText(card, CardRole::InWrongMoveBox); }},
    {"the wrong-move box read aloud", CardRole::Alone,
     [](const Card& card, const Card&) { return WrongMoveText(card, CardRole::Alone); }},
};

// A new role has to be added here too, or the article and letter checks below do not cover it.
const CardRole kRoles[] = {CardRole::Alone, CardRole::Object, CardRole::AfterWith, CardRole::InWrongMoveBox};

// The articles a card's name begins with, in the languages that give it one.
const std::map<QString, QStringList> kArticles = {
    {u"fr"_s, {u"le "_s, u"la "_s, u"l'"_s, u"l’"_s}},           {u"es"_s, {u"el "_s, u"la "_s}},
    {u"it"_s, {u"il "_s, u"lo "_s, u"la "_s, u"l'"_s, u"l’"_s}}, {u"pt_BR"_s, {u"o "_s, u"a "_s}},
    {u"ca"_s, {u"el "_s, u"la "_s, u"l'"_s, u"l’"_s}},
};

class Sentences : public ::testing::TestWithParam<QString> {
protected:
    // Installed before the test body builds a text. GoogleTest makes a new fixture for each test,
    // so the object goes with its test and the next one starts with its own language.
    void SetUp() override { m_language = std::make_unique<InstalledLanguage>(GetParam()); }
    std::unique_ptr<InstalledLanguage> m_language;
};

TEST_P(Sentences, EveryOneHoldsTheWholeCardInItsRole) {
    const QRegularExpression leftOver(u"%\\d"_s);
    // The 6 of spades, which the English expectations below spell out.
    const Card other{kRankTexts[0], kSuitTexts[3], {}};
    for (const NamedCard& named : EveryCard()) {
        for (const Sentence& sentence : kSentences) {
            const QString text = sentence.build(named.card, other);
            const QString name = CardName(named.card, sentence.role);
            SCOPED_TRACE(std::string(sentence.name) + ", " + named.rank + " of " + named.suit);
            // Every text contains the empty string, so without this a missing name would pass the
            // next check.
            ASSERT_FALSE(name.isEmpty());
            // The search minds case: the name must stand in the sentence letter for letter as
            // CardName gives it.
            EXPECT_TRUE(text.contains(name)) << text.toStdString() << " lacks " << name.toStdString();
            EXPECT_FALSE(text.contains(leftOver)) << text.toStdString();
        }
    }
}

// A suite of its own, so that it can run for the languages in kArticles alone; the set-up is
// inherited.
class RomanceNames : public Sentences {};

TEST_P(RomanceNames, HaveTheirArticleInEveryRole) {
    const auto articles = kArticles.find(GetParam());
    ASSERT_NE(articles, kArticles.end());
    for (const NamedCard& named : EveryCard()) {
        for (CardRole role : kRoles) {
            const QString name = CardName(named.card, role);
            // Each article in the table ends in a space or an apostrophe, so a noun that merely
            // starts with the same letters does not count. Case is ignored, so a capital article
            // counts too.
            const bool begins =
                std::any_of(articles->second.begin(), articles->second.end(),
                            [&](const QString& a) { return name.startsWith(a, Qt::CaseInsensitive); });
            EXPECT_TRUE(begins) << name.toStdString() << " (" << named.rank << " of " << named.suit << ")";
        }
    }
}

// No rank is a letter in a translation (only English keeps the corner's
// letter in the box): the box reads as the card is named alone, and no
// name holds a lone capital, which a card's corner may lack.
class TranslatedNames : public Sentences {};

TEST_P(TranslatedNames, NameNoRankByALetter) {
    // A capital with no word character on either side: the K in "K of diamonds" matches, the one
    // in "King of diamonds" does not. The Unicode option makes \w cover letters beyond ASCII;
    // without it a capital followed by a Cyrillic small letter would look alone.
    const QRegularExpression letter(u"(^|[^\\w])\\p{Lu}($|[^\\w])"_s,
                                    QRegularExpression::UseUnicodePropertiesOption);
    for (const NamedCard& named : EveryCard()) {
        EXPECT_EQ(CardName(named.card, CardRole::InWrongMoveBox), CardName(named.card, CardRole::Alone));
        for (CardRole role : kRoles) {
            const QString name = CardName(named.card, role);
            EXPECT_FALSE(name.contains(letter)) << name.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Sentences, ::testing::ValuesIn([] {
                             std::vector<QString> languages = TranslatedLanguages();
                             // English is not among the translated languages, yet its sentences
                             // must hold the whole card too.
                             languages.insert(languages.begin(), u"en"_s);
                             return languages;
                         }()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             // GoogleTest accepts only letters, digits and underscores here: pt_BR
                             // can serve as it is, pt-BR could not.
                             return info.param.toStdString();
                         });
// English stays out, as its box says K where the name alone says King.
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedNames, ::testing::ValuesIn(TranslatedLanguages()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });
INSTANTIATE_TEST_SUITE_P(Languages, RomanceNames, ::testing::ValuesIn([] {
                             std::vector<QString> languages;
                             // Taking the keys as parameters means the lookup in the test finds an
                             // entry for each language.
                             for (const auto& [language, articles] : kArticles)
                                 languages.push_back(language);
                             return languages;
                         }()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

// The English the rules and the screen reader had before the cards were
// named whole: the English box as the rules give it, the rank in words where it is a letter.
TEST(EnglishSentences, AreAsTheyWere) {
    // Only these ranks are replaced; any other is said as written, so 6 gives "6 of spades" and K
    // gives "King of spades".
    const std::map<std::string, std::string> words = {
        {"J", "Jack"}, {"Q", "Queen"}, {"K", "King"}, {"A", "Ace"}};
    const Card other{kRankTexts[0], kSuitTexts[3], {}};
    for (const NamedCard& named : EveryCard()) {
        const auto word = words.find(named.rank);
        const QString said =
            QString::fromStdString((word == words.end() ? named.rank : word->second) + " of " + named.suit);
        std::string box = kWrongMoveMessage;
        // If a marker were missing from the message, find would return npos and replace would
        // throw, which fails the test. The box keeps the rank's own text, so the king gives "K of
        // diamonds".
        box.replace(box.find("%2"), 2, named.suit);
        box.replace(box.find("%1"), 2, named.rank);
        const struct {
            const char* name;
            QString expected;
        } rows[] = {
            {"the computer leads", u"The computer leads "_s + said + u"."_s},
            {"the computer adds", u"The computer adds "_s + said + u"."_s},
            {"the computer beats your card", u"The computer beats "_s + said + u" with 6 of spades."_s},
            {"the computer beats with the card", u"The computer beats 6 of spades with "_s + said + u"."_s},
            {"you lead", u"You lead "_s + said + u"."_s},
            {"you add", u"You add "_s + said + u"."_s},
            {"you beat the computer's card", u"You beat "_s + said + u" with 6 of spades."_s},
            {"you beat with the card", u"You beat 6 of spades with "_s + said + u"."_s},
            {"you draw", u"You draw 6 of spades, "_s + said + u"."_s},
            {"your card does not beat", u"The "_s + said + u" does not beat the 6 of spades."_s},
            {"the card yours does not beat", u"The 6 of spades does not beat the "_s + said + u"."_s},
            {"the page Scroll shows", u"Cards 7 to 8 of 8: "_s + said + u", 6 of spades."_s},
            {"the master card", u"The master card is "_s + said + u"."_s},
            {"a picture's name", said},
            {"the wrong-move box", QString::fromStdString(box)},
            {"the wrong-move box read aloud", u"Wrong move "_s + said},
        };
        // The lookup goes from these rows to kSentences, so a sentence added there has its English
        // checked only once it has a row here.
        for (const auto& row : rows) {
            const auto sentence =
                std::find_if(std::begin(kSentences), std::end(kSentences),
                             [&](const Sentence& s) { return std::string(s.name) == row.name; });
            ASSERT_NE(sentence, std::end(kSentences)) << row.name;
            EXPECT_EQ(sentence->build(named.card, other), row.expected) << row.name;
        }
    }
}

// The real window: the box shows the card as the language names it in the
// box, and a screen reader hears it named alone; English shows the corner's
// letter and is heard in words.
TEST(WrongMoveBox, ShowsAndSaysTheCardAsTheLanguageNamesIt) {
    // An empty text means the expectation is taken from WrongMoveText. Those rows check which role
    // the window shows and which it speaks; only the English row fixes the wording.
    const struct {
        const char* language;
        QString shown;
        QString spoken;
    } rows[] = {
        {"en", u"Wrong move K of diamonds"_s, u"Wrong move King of diamonds"_s},
        {"de", {}, {}},
        {"fr", {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.language);
        InstalledLanguage language(QString::fromLatin1(row.language));
        const Card king{"K", "diamonds", {}};
        // Must follow the installation above, as the text is built in the language then in force.
        const QString shown = row.shown.isEmpty() ? WrongMoveText(king, CardRole::InWrongMoveBox) : row.shown;
        const QString spoken = row.spoken.isEmpty() ? WrongMoveText(king, CardRole::Alone) : row.spoken;
        // After 6s beaten by 7s the hand is 6d 6c 9s 10c Kd: Kd is not on the table.
        StackedDeck deck{"Ah", {"7s", "7d", "7c", "8s", "8d", "8c"}, {"6s", "6d", "6c", "9s", "Kd", "10c"}};
        // The table keeps to the deck's order through this pointer, so the deck is declared first
        // and outlives it.
        CTableDlg table{&deck};
        TableDriver driver{table};
        // In place before the table runs, as the wrong move opens its box inside the second click.
        BoxCloser closer;
        RunModal(table, [&] {
            driver.ClickPlace(0);
            // Once the 6s has left place 0, the five cards still in hand fill places 0 to 4, with
            // Kd last.
            driver.ClickPlace(4);
            table.EndDialog(0);
        });
        // Exactly one box shows that the first click was a legal move, and front() below needs a
        // box to be there.
        ASSERT_EQ(closer.Boxes().size(), 1u);
        EXPECT_EQ(closer.Boxes().front().text, shown);
        EXPECT_EQ(closer.Boxes().front().spoken, spoken);
    }
}

}  // namespace
