// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of every language, English included, fits the control that
// shows it, in the dialog font at the screen's ratio: a label or a button
// on its line, a text that wraps within its box, every menu title in the
// bar, a message within its box. Run at ratios 1 and 2.

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "game/card.h"
#include "res/dialogs/about_dialog.h"
#include "res/dialogs/history_dialog.h"
#include "res/dialogs/how_to_play_dialog.h"
#include "res/dialogs/table_dialog.h"
#include "tests/support/qt/qstring_print.h"
#include "tests/support/qt/show_dialog.h"
#include "tests/translations/translated_sources.h"
#include "ui/dialog_layer/dialog.h"
#include "ui/dialogs/about_dlg.h"
#include "ui/dialogs/history_dlg.h"
#include "ui/table/counter_words.h"
#include "ui/table/game_texts.h"
#include "ui/table/table_dlg.h"

namespace {

// The most a counter shows: every card of the deck.
constexpr int kMostCards = 36;

QString Translated(const char* context, const char* text, int count = -1) {
    return QCoreApplication::translate(context, text, nullptr, count);
}

// The control of the template that widget was made from: the one at its place.
const res::ControlTemplate* ControlOf(const CDialog& dialog, const res::DialogTemplate& dialogTemplate,
                                      const QWidget* widget) {
    for (const res::ControlTemplate& control : dialogTemplate.controls) {
        if (dialog.ControlRect(control) == widget->geometry()) return &control;
    }
    return nullptr;
}

// Why text does not fit label, or empty when it does; as QLabel lays it out.
QString LabelMisfit(const QLabel* label, const QString& text) {
    const QRect box = label->contentsRect();
    const int flags = int(label->alignment()) | Qt::TextWordWrap |
                      (label->textFormat() == Qt::PlainText ? 0 : Qt::TextShowMnemonic);
    const QRect needed = label->fontMetrics().boundingRect(box, flags, text);
    if (needed.width() <= box.width() && needed.height() <= box.height()) return {};
    return QStringLiteral("\"%1\" needs %2 x %3, has %4 x %5")
        .arg(text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(box.width())
        .arg(box.height());
}

QString ButtonMisfit(const QPushButton* button, const QString& text) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    const QRect box = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int needed = button->fontMetrics().size(Qt::TextShowMnemonic, text).width();
    if (needed <= box.width()) return {};
    return QStringLiteral("\"%1\" needs %2, has %3").arg(text).arg(needed).arg(box.width());
}

// The letter after a lone &, lower case; a null QChar for none.
QChar Mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// Every label and button of dialog, with each count a counter may show
// for the words that follow a count.
void ExpectControlsFit(const CDialog& dialog, const res::DialogTemplate& dialogTemplate) {
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        const auto* button = qobject_cast<const QPushButton*>(widget);
        const res::ControlTemplate* control = ControlOf(dialog, dialogTemplate, widget);
        if (control && (control->styles & res::style::kParagraphs)) {
            // Its labels hold the translation already, a paragraph each.
            EXPECT_LE(widget->heightForWidth(widget->width()), widget->height())
                << dialogTemplate.context << ": the paragraphs do not fit";
            continue;
        }
        if ((!label && !button) || !control || !*control->text) continue;
        for (int count = 0; count <= kMostCards; ++count) {
            const QString text = Translated(dialogTemplate.context, control->text, count);
            const QString misfit = label ? LabelMisfit(label, text) : ButtonMisfit(button, text);
            EXPECT_TRUE(misfit.isEmpty()) << dialogTemplate.context << ": " << misfit.toStdString();
            if (!misfit.isEmpty()) break;
        }
    }
}

// The wrong-move box with every card, as shown and as read aloud.
std::vector<QString> EveryWrongMove() {
    std::vector<QString> texts;
    for (const char* rank : kRankTexts) {
        for (const char* suit : kSuitTexts) {
            const Card card{rank, suit, {}};
            texts.push_back(WrongMoveText(card, CardRole::InWrongMoveBox));
            texts.push_back(WrongMoveText(card, CardRole::Alone));
        }
    }
    return texts;
}

std::vector<QString> LanguagesAndEnglish() {
    std::vector<QString> languages = TranslatedLanguages();
    languages.insert(languages.begin(), QStringLiteral("en"));
    return languages;
}

std::vector<SourceText> SourcesOf(const QString& language) {
    const QString name = language == QLatin1String("en") ? TranslatedLanguages().front() : language;
    return ReadSourceTexts(QStringLiteral(TARVO_TS_DIR "/tarvo_%1.ts").arg(name));
}

class TextsFit : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override {
        ASSERT_FALSE(TranslatedLanguages().empty()) << "no translation in the resources";
        m_language = std::make_unique<InstalledLanguage>(GetParam());
        m_sources = SourcesOf(GetParam());
        ASSERT_FALSE(m_sources.empty());
    }

    // The sources of one context.
    std::vector<QByteArray> Sources(const char* context) const {
        std::vector<QByteArray> texts;
        for (const SourceText& text : m_sources) {
            if (text.context == context) texts.push_back(text.source);
        }
        return texts;
    }

    std::unique_ptr<InstalledLanguage> m_language;
    std::vector<SourceText> m_sources;
};

TEST_P(TextsFit, TheTableWindowsLabelsAndButtons) {
    CTableDlg table;
    ASSERT_TRUE(ShowOnScreen(table));
    ExpectControlsFit(table, res::kTableDialog);
}

// The words around each counter, with every count it may show.
TEST_P(TextsFit, TheCountersWordsWithEveryCount) {
    CTableDlg table;
    ASSERT_TRUE(ShowOnScreen(table));
    for (const CounterWord& word : CounterWords()) {
        const auto* label = table.GetDlgItem<QLabel>(word.label);
        ASSERT_NE(label, nullptr) << word.text.source;
        for (int count = 0; count <= kMostCards; ++count) {
            const QString misfit = LabelMisfit(label, CounterWordText(word, count));
            EXPECT_TRUE(misfit.isEmpty()) << count << ": " << misfit.toStdString();
            if (!misfit.isEmpty()) break;
        }
    }
}

TEST_P(TextsFit, TheSideDialogsLabelsAndButtons) {
    CAboutDlg about;
    CHistoryDlg history;
    CDialog howToPlay(res::kHowToPlayDialog);
    ASSERT_TRUE(ShowOnScreen(about) && ShowOnScreen(history) && ShowOnScreen(howToPlay));
    ExpectControlsFit(about, res::kAboutDialog);
    ExpectControlsFit(history, res::kHistoryDialog);
    ExpectControlsFit(howToPlay, res::kHowToPlayDialog);
}

// A hint wraps within the hint line; the rules' messages are held to it as
// well, every wrong move with every card.
TEST_P(TextsFit, EveryTextOfTheRulesInTheHintLine) {
    CTableDlg table;
    ASSERT_TRUE(ShowOnScreen(table));
    const auto* hint = table.GetDlgItem<QLabel>(controls::kHintLine);
    std::vector<QString> texts;
    for (const QByteArray& source : Sources("Game")) {
        if (source != "Wrong move %1") texts.push_back(GameText(source.toStdString()));
    }
    const std::vector<QString> wrongMoves = EveryWrongMove();
    texts.insert(texts.end(), wrongMoves.begin(), wrongMoves.end());
    ASSERT_GT(texts.size(), 10u);
    for (const QString& text : texts) {
        const QString misfit = LabelMisfit(hint, text);
        EXPECT_TRUE(misfit.isEmpty()) << misfit.toStdString();
    }
}

// Every title in the bar, none pushed into an overflow; one mnemonic each,
// none twice in one menu or in the bar.
TEST_P(TextsFit, TheMenuBarAndTheMnemonics) {
    CTableDlg table;
    ASSERT_TRUE(ShowOnScreen(table));
    QMenuBar* bar = table.MenuBar();
    std::set<QChar> titles;
    for (QAction* title : bar->actions()) {
        const QRect place = bar->actionGeometry(title);
        EXPECT_TRUE(!place.isEmpty() && bar->rect().contains(place)) << title->text().toStdString();
        EXPECT_FALSE(Mnemonic(title->text()).isNull()) << title->text().toStdString();
        EXPECT_TRUE(titles.insert(Mnemonic(title->text())).second) << title->text().toStdString();
        std::set<QChar> items;
        for (QAction* item : title->menu()->actions()) {
            EXPECT_FALSE(Mnemonic(item->text()).isNull()) << item->text().toStdString();
            EXPECT_TRUE(items.insert(Mnemonic(item->text())).second) << item->text().toStdString();
        }
    }
}

// A message box grows to its text; held to the screen, and its text to
// the box.
TEST_P(TextsFit, EveryMessageInItsBox) {
    std::vector<QString> texts;
    for (const QByteArray& source : Sources("Game")) {
        if (source != "Wrong move %1") texts.push_back(GameText(source.toStdString()));
    }
    const std::vector<QString> wrongMoves = EveryWrongMove();
    texts.insert(texts.end(), wrongMoves.begin(), wrongMoves.end());
    for (const QByteArray& source : Sources("LinkErrors"))
        texts.push_back(Translated("LinkErrors", source.constData()));
    for (const QString& text : texts) {
        QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << text.toStdString();
        EXPECT_LE(box.frameGeometry().width(), box.screen()->availableGeometry().width())
            << text.toStdString();
    }
}

// A CJK window is written in the font its language's desktop uses (the
// dev set installs fonts-noto-cjk), whose Han characters take that
// country's forms: a Chinese window is not drawn in Japanese forms. Every
// other language keeps the desktop's font.
TEST(CjkFonts, EachLanguageInItsDesktopsFont) {
    const QString desktop = QFontInfo(QApplication::font()).family();
    const struct {
        const char* language;
        const char* translation;
        QString family;
    } cases[] = {
        {"ja", "ja", QStringLiteral("Noto Sans CJK JP")},
        {"ko", "ko", QStringLiteral("Noto Sans CJK KR")},
        {"zh_CN", "zh_CN", QStringLiteral("Noto Sans CJK SC")},
        {"zh_TW", "zh_TW", QStringLiteral("Noto Sans CJK TC")},
        // Singapore reads the Simplified Chinese translation, in its font.
        {"zh_SG", "zh_CN", QStringLiteral("Noto Sans CJK SC")},
        {"de", "de", desktop},
    };
    const std::vector<QString> shipped = TranslatedLanguages();
    for (const auto& c : cases) {
        if (std::find(shipped.begin(), shipped.end(), QLatin1String(c.translation)) == shipped.end())
            continue;
        const InstalledLanguage language(QString::fromLatin1(c.language));
        CTableDlg table;
        ASSERT_TRUE(ShowOnScreen(table));
        EXPECT_EQ(QFontInfo(table.GetDlgItem<QLabel>(controls::kHintLine)->font()).family(), c.family)
            << c.language;
        EXPECT_EQ(QFontInfo(table.MenuBar()->font()).family(), c.family) << c.language;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, ::testing::ValuesIn(LanguagesAndEnglish()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

}  // namespace
