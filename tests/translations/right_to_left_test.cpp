// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The right-to-left languages the program ships: the window turns, and a
// Latin word or a number inside a sentence reads as it is written.

#include <QApplication>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QLocale>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "tests/support/qt/show_dialog.h"
#include "tests/translations/translated_sources.h"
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

INSTANTIATE_TEST_SUITE_P(Languages, RightToLeft, ::testing::ValuesIn(RightToLeftLanguages()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

}  // namespace
