// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The right-to-left languages the program ships: the window turns, and a
// Latin word or a number inside a sentence reads as it is written.

#include <QApplication>
#include <QCoreApplication>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "game/resource_ids.h"
#include "tests/support/qt/show_dialog.h"
#include "tests/translations/translated_sources.h"
#include "ui/dialogs/history_dlg.h"
#include "ui/table/table_dlg.h"

using namespace Qt::StringLiterals;

namespace {

std::vector<QString> RightToLeftLanguages() {
    std::vector<QString> languages;
    for (const QString& language : TranslatedLanguages()) {
        if (QLocale(language).textDirection() == Qt::RightToLeft) languages.push_back(language);
    }
    return languages;
}

class RightToLeft : public ::testing::TestWithParam<QString> {};

TEST_P(RightToLeft, TheFirstMenuStandsAtTheRight) {
    const InstalledLanguage language(GetParam());
    ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    CTableDlg table;
    ASSERT_TRUE(ShowOnScreen(table));
    const QMenuBar* bar = table.MenuBar();
    const QList<QAction*> titles = bar->actions();
    ASSERT_EQ(titles.size(), 2);
    const QRect first = bar->actionGeometry(titles[0]);
    EXPECT_GT(first.left(), bar->actionGeometry(titles[1]).right()) << titles[0]->text().toStdString();
    EXPECT_GT(first.left(), bar->width() / 2) << titles[0]->text().toStdString();
}

// Where each character of line is drawn in a right-to-left paragraph: the
// left edge of its glyphs.
std::vector<qreal> Lefts(const QString& line) {
    QTextLayout layout(line, QApplication::font());
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine().setLineWidth(100000);
    layout.endLayout();
    std::vector<qreal> lefts;
    for (int i = 0; i < line.size(); ++i) {
        qreal left = std::numeric_limits<qreal>::max();
        for (const QGlyphRun& glyphs : layout.glyphRuns(i, 1)) {
            for (const QPointF& position : glyphs.positions())
                left = std::min(left, position.x());
        }
        lefts.push_back(left);
    }
    return lefts;
}

// A run of Latin letters and digits, with the dots within it and one before
// it (".EXE", "v.0.2", "Win32"), is drawn left to right as one piece; a dot
// after it ends the sentence, at the sentence's end.
TEST_P(RightToLeft, LatinWordsAndNumbersReadAsWritten) {
    const QRegularExpression run(u"(?<![A-Za-z0-9.])\\.?[A-Za-z0-9]+(\\.[A-Za-z0-9]+)*"_s);
    const QStringList texts = ReadTranslations(QStringLiteral(TARVO_TS_DIR "/tarvo_%1.ts").arg(GetParam()));
    ASSERT_FALSE(texts.isEmpty());
    for (QString text : texts) {
        // A number in place of each argument, as a count or an error's is.
        text.replace(QRegularExpression(u"%\\d"_s), u"12"_s);
        for (const QString& line : text.split(QRegularExpression(u"[\r\n]"_s), Qt::SkipEmptyParts)) {
            const std::vector<qreal> lefts = Lefts(line);
            for (const QRegularExpressionMatch& latin : run.globalMatch(line)) {
                for (qsizetype i = latin.capturedStart() + 1; i < latin.capturedEnd(); ++i)
                    EXPECT_LT(lefts[i - 1], lefts[i])
                        << latin.captured().toStdString() << " in " << line.toStdString();
            }
        }
    }
}

// The change log, a box that does not wrap in English, opens with every
// line's start at its right edge, where the reader starts, and the end of
// each line comes into view as the player moves the box's bar.
TEST_P(RightToLeft, TheChangeLogsLinesStartAtTheRightAndComeIntoViewWhole) {
    const InstalledLanguage language(GetParam());
    CHistoryDlg history;
    ASSERT_TRUE(ShowOnScreen(history));
    const auto* edit = history.GetDlgItem<QPlainTextEdit>(controls::kChangeLogEdit);
    const int width = edit->viewport()->width();
    const auto x = [edit](const QTextBlock& line, QTextCursor::MoveOperation where) {
        QTextCursor cursor(line);
        cursor.movePosition(where);
        return edit->cursorRect(cursor).center().x();
    };
    std::vector<QTextBlock> unseenEnds;
    for (QTextBlock line = edit->document()->begin(); line.isValid(); line = line.next()) {
        if (line.text().isEmpty()) continue;
        // A number first is drawn left to right at the start: room for "30".
        EXPECT_GT(x(line, QTextCursor::StartOfBlock), width - 24) << line.text().toStdString();
        unseenEnds.push_back(line);
    }
    QScrollBar* bar = edit->horizontalScrollBar();
    for (int value = bar->minimum();; value = std::min(value + bar->pageStep() / 2, bar->maximum())) {
        bar->setValue(value);
        QCoreApplication::processEvents();
        std::erase_if(unseenEnds, [&](const QTextBlock& line) {
            const int end = x(line, QTextCursor::EndOfBlock);
            return end >= 0 && end < width;
        });
        if (value == bar->maximum()) break;
    }
    for (const QTextBlock& line : unseenEnds)
        ADD_FAILURE() << "never seen whole: " << line.text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, RightToLeft, ::testing::ValuesIn(RightToLeftLanguages()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

}  // namespace
