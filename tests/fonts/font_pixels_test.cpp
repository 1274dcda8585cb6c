// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The table window in every language, drawn once with the font
// configuration the program loads itself and once after fontconfig's own
// start, at ratios 1 and 2: the pixels must be the same. The configuration
// is the process's, so each way is drawn by a process of its own: this
// program, started again with "--draw".

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "tests/support/qt/offscreen.h"
#include "tests/support/qt/show_dialog.h"
#include "tests/support/stub_random.h"
#include "ui/app/font_configuration.h"
#include "ui/app/languages.h"
#include "ui/table/table_dlg.h"

namespace {

// English, and every language the program has a translation for.
QStringList Languages() {
    QStringList languages{QStringLiteral("en")};
    for (QString file : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("tarvo_*.qm")}))
        languages << file.mid(6).chopped(3);
    return languages;
}

bool WritesHan(const QString& language) {
    const QLocale::Script script = QLocale(language).script();
    return script == QLocale::SimplifiedHanScript || script == QLocale::TraditionalHanScript ||
           script == QLocale::JapaneseScript || script == QLocale::KoreanScript;
}

// Each language's table into folder as <language>.png; prints whether the
// configuration was loaded here and whether Qt kept it.
int Draw(bool own, const QString& folder, int argc, char* argv[]) {
    const bool loaded = own && LoadFontConfiguration();
    FcConfig* const current = loaded ? FcConfigGetCurrent() : nullptr;
    PrepareOffscreen();
    QApplication app(argc, argv);
    for (const QString& language : Languages()) {
        InstallTranslations(app, {language});
        CountingRandom deck;
        CTableDlg table(&deck);
        if (!ShowOnScreen(table)) return 3;
        if (!table.grab().toImage().save(folder + u'/' + language + QStringLiteral(".png"))) return 4;
        qDeleteAll(app.findChildren<QTranslator*>());
    }
    std::printf("loaded %d, kept %d\n", loaded, !loaded || FcConfigGetCurrent() == current);
    return 0;
}

QString RunDraw(const char* way, const char* ratio, const QString& folder) {
    QProcess draw;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(ratio));
    draw.setProcessEnvironment(environment);
    draw.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    draw.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--draw"), QString::fromLatin1(way), folder});
    if (!draw.waitForFinished(50000) || draw.exitStatus() != QProcess::NormalExit || draw.exitCode() != 0)
        return QStringLiteral("failed: exit %1").arg(draw.exitCode());
    return QString::fromLocal8Bit(draw.readAllStandardOutput()).trimmed();
}

TEST(FontPixels, AsFontconfigsOwnStartInEveryLanguageAtRatiosOneAndTwo) {
    const QString expected = FontConfigurationLoadPays(FcGetVersion()) ? QStringLiteral("loaded 1, kept 1")
                                                                       : QStringLiteral("loaded 0, kept 1");
    const QStringList languages = Languages();
    ASSERT_GT(languages.size(), 1) << "no translation in the resources";
    // Each language's window at ratio 1, in pixels. A CJK font's taller line
    // makes its window taller; every other language's is as large as English.
    QMap<QString, QSize> atOne;
    for (const char* ratio : {"1", "2"}) {
        QTemporaryDir theirs;
        QTemporaryDir ours;
        ASSERT_TRUE(theirs.isValid() && ours.isValid());
        ASSERT_EQ(RunDraw("fontconfig", ratio, theirs.path()).toStdString(), "loaded 0, kept 1");
        ASSERT_EQ(RunDraw("own", ratio, ours.path()).toStdString(), expected.toStdString());
        for (const QString& language : languages) {
            const QString file = u'/' + language + QStringLiteral(".png");
            const QImage a(theirs.path() + file);
            const QImage b(ours.path() + file);
            ASSERT_FALSE(a.isNull()) << language.toStdString() << " at ratio " << ratio;
            if (!atOne.contains(language)) atOne.insert(language, a.size());
            // Drawn at the ratio, in twice the pixels each way at 2.
            EXPECT_EQ(a.size(), atOne[language] * (ratio[0] - '0'))
                << language.toStdString() << " at ratio " << ratio;
            if (!WritesHan(language)) {
                EXPECT_EQ(atOne[language], atOne[QStringLiteral("en")]) << language.toStdString();
            }
            EXPECT_EQ(a, b) << language.toStdString() << " at ratio " << ratio;
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 4 && std::strcmp(argv[1], "--draw") == 0)
        return Draw(std::strcmp(argv[2], "own") == 0, QString::fromLocal8Bit(argv[3]), argc, argv);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
