// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTest>

#include "ui/opener/desktop_entry.h"

using namespace Qt::StringLiterals;

class DesktopEntryTest : public QObject {
    Q_OBJECT

private slots:
    void expandsExecLines_data();
    void expandsExecLines();
    void rejectsBrokenExecLines_data();
    void rejectsBrokenExecLines();
    void readsEntries();
    void rejectsEntriesThatDoNotParse_data();
    void rejectsEntriesThatDoNotParse();
};

namespace {

// A target that a shell would split, quote or cut at the semicolon.
const QString kTarget = QStringLiteral("https://example.org/a b?q=\"x\";rm -rf 'y' $HOME");

}  // namespace

void DesktopEntryTest::expandsExecLines_data() {
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("expected");

    const QString t = kTarget;
    QTest::newRow("%u standalone") << "browser %u" << QStringList{u"browser"_s, t};
    QTest::newRow("%U standalone") << "browser --new %U" << QStringList{u"browser"_s, u"--new"_s, t};
    QTest::newRow("%f and %F") << "viewer %f" << QStringList{u"viewer"_s, t};
    QTest::newRow("%F") << "viewer %F -x" << QStringList{u"viewer"_s, t, u"-x"_s};
    QTest::newRow("%u inside an argument")
        << "browser --url=%u" << QStringList{u"browser"_s, u"--url="_s + t};
    QTest::newRow("no target code appends")
        << "/opt/web/run -private" << QStringList{u"/opt/web/run"_s, u"-private"_s, t};
    QTest::newRow("other codes dropped") << "browser %i %c %k %u" << QStringList{u"browser"_s, t};
    QTest::newRow("deprecated codes dropped") << "browser %d %D %n %N %v %m" << QStringList{u"browser"_s, t};
    QTest::newRow("code dropped inside an argument")
        << "browser --name=%c %u" << QStringList{u"browser"_s, u"--name="_s, t};
    QTest::newRow("%% is a percent") << "browser 100%% %u" << QStringList{u"browser"_s, u"100%"_s, t};
    QTest::newRow("quoted program with space")
        << "\"/opt/my web/run\" %u" << QStringList{u"/opt/my web/run"_s, t};
    QTest::newRow("quoted escapes") << R"(run "a\"b\`c\$d\\e" %u)"
                                    << QStringList{u"run"_s, u"a\"b`c$d\\e"_s, t};
    QTest::newRow("quoted reserved characters")
        << "run \"a;b|c&d\" %u" << QStringList{u"run"_s, u"a;b|c&d"_s, t};
    QTest::newRow("%% inside quotes") << "run \"50%%\"" << QStringList{u"run"_s, u"50%"_s, t};
    QTest::newRow("empty quoted argument stays") << "run \"\" %u" << QStringList{u"run"_s, u""_s, t};
    QTest::newRow("runs of spaces") << "  run   -a   %u  " << QStringList{u"run"_s, u"-a"_s, t};
}

void DesktopEntryTest::expandsExecLines() {
    QFETCH(QString, exec);
    QFETCH(QStringList, expected);
    const auto args = ExpandExec(exec, kTarget);
    QVERIFY(args.has_value());
    QCOMPARE(*args, expected);
}

void DesktopEntryTest::rejectsBrokenExecLines_data() {
    QTest::addColumn<QString>("exec");

    QTest::newRow("empty") << "";
    QTest::newRow("only spaces") << "   ";
    QTest::newRow("unterminated quote") << "run \"abc %u";
    QTest::newRow("bad escape in quotes") << R"(run "a\nb" %u)";
    QTest::newRow("backslash at the end of quotes") << "run \"a\\";
    QTest::newRow("field code in quotes") << "run \"%u\"";
    QTest::newRow("unknown field code") << "run %z";
    QTest::newRow("lone percent at the end") << "run %";
    QTest::newRow("two target codes") << "run %u %f";
    QTest::newRow("%U not standalone") << "run --x=%U";
    QTest::newRow("program from the target") << "%u";
    QTest::newRow("program from a dropped code") << "%c run";
    QTest::newRow("unquoted semicolon") << "run a;b %u";
    QTest::newRow("unquoted single quote") << "run 'a b' %u";
    QTest::newRow("unquoted dollar") << "run $HOME %u";
    QTest::newRow("unquoted backslash") << "run a\\ b %u";
    QTest::newRow("unquoted backtick") << "run `id` %u";
    QTest::newRow("unquoted pipe") << "run %u | sh";
    QTest::newRow("unquoted tab") << "run\t%u";
    QTest::newRow("NUL inside quotes") << QString::fromUtf8("run \"a\0b\" %u", 12);
    QTest::newRow("tab inside quotes") << "run \"a\tb\" %u";
    QTest::newRow("escape character (code 27) inside quotes") << "run \"a\x1b[2Jb\" %u";
    QTest::newRow("C1 control character") << QStringLiteral("run a\u0085b %u");
}

void DesktopEntryTest::rejectsBrokenExecLines() {
    QFETCH(QString, exec);
    QVERIFY(!ExpandExec(exec, kTarget).has_value());
}

void DesktopEntryTest::readsEntries() {
    const QByteArray file =
        "# a comment\r\n"
        "\n"
        "[Desktop Entry]\n"
        "Type = Application\n"
        "Name=Web\n"
        "Name[de]=Netz\n"
        "Exec=run\\s\"a\\\\\"b\" %u\n"
        "\n"
        "[Desktop Action new]\n"
        "Exec=other\n";
    const auto entry = ParseDesktopEntry(file);
    QVERIFY(entry.has_value());
    QCOMPARE(entry->type, QStringLiteral("Application"));
    // The string escapes come off before the Exec quoting is read.
    QCOMPARE(entry->exec, QStringLiteral("run \"a\\\"b\" %u"));
    QVERIFY(!entry->hidden);
    QCOMPARE(*ExpandExec(entry->exec, u"t"_s), (QStringList{u"run"_s, u"a\"b"_s, u"t"_s}));

    const auto hidden = ParseDesktopEntry("[Desktop Entry]\nType=Application\nExec=x\nHidden=true\n");
    QVERIFY(hidden.has_value());
    QVERIFY(hidden->hidden);
}

void DesktopEntryTest::rejectsEntriesThatDoNotParse_data() {
    QTest::addColumn<QByteArray>("file");

    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("key before any group") << QByteArray("Exec=x\n[Desktop Entry]\nType=Application\n");
    QTest::newRow("other group first")
        << QByteArray("[Other]\nA=b\n[Desktop Entry]\nType=Application\nExec=x\n");
    QTest::newRow("line without =") << QByteArray("[Desktop Entry]\nType=Application\nExec x\n");
    QTest::newRow("bad key") << QByteArray("[Desktop Entry]\nType=Application\nEx_ec=x\n");
    QTest::newRow("duplicate key") << QByteArray("[Desktop Entry]\nType=Application\nExec=x\nExec=y\n");
    QTest::newRow("duplicate group") << QByteArray("[Desktop Entry]\nType=Application\n[A]\n[A]\n");
    QTest::newRow("unclosed group") << QByteArray("[Desktop Entry\nType=Application\nExec=x\n");
    QTest::newRow("bad string escape") << QByteArray("[Desktop Entry]\nType=Application\nExec=run\\q\n");
    QTest::newRow("escape at the end") << QByteArray("[Desktop Entry]\nType=Application\nExec=run\\\n");
    QTest::newRow("bad boolean") << QByteArray("[Desktop Entry]\nType=Application\nExec=x\nHidden=yes\n");
    QTest::newRow("invalid UTF-8") << QByteArray("[Desktop Entry]\nType=Application\nExec=x\xff\n");
}

void DesktopEntryTest::rejectsEntriesThatDoNotParse() {
    QFETCH(QByteArray, file);
    QVERIFY(!ParseDesktopEntry(file).has_value());
}

QTEST_GUILESS_MAIN(DesktopEntryTest)
#include "desktop_entry_test.moc"
