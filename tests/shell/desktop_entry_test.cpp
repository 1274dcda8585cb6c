// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTest>

#include "ui/opener/desktop_entry.h"
#include "ui/opener/exec_line.h"

using namespace Qt::StringLiterals;

// Checks how ParseDesktopEntry turns the bytes of a desktop entry into its type, exec and hidden
// values, or into no value when they do not parse. One test reads well-formed entries and hands
// the exec text on to ExpandExec, so that both layers of escaping are tried together. The other
// runs once for each row of its data slot, and each row must be refused as a whole.
class DesktopEntryTest : public QObject {
    Q_OBJECT

private slots:
    void readsEntries();
    void rejectsEntriesThatDoNotParse_data();
    void rejectsEntriesThatDoNotParse();
};

void DesktopEntryTest::readsEntries() {
    // A comment ended by CRLF, blank lines, spaces around = and a localised key must all be
    // accepted. The second group has an Exec too, and "other" must not replace the first group's
    // value.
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
    // A complete entry further down does not make up for another group standing first.
    QTest::newRow("other group first")
        << QByteArray("[Other]\nA=b\n[Desktop Entry]\nType=Application\nExec=x\n");
    QTest::newRow("line without =") << QByteArray("[Desktop Entry]\nType=Application\nExec x\n");
    QTest::newRow("bad key") << QByteArray("[Desktop Entry]\nType=Application\nEx_ec=x\n");
    QTest::newRow("duplicate key") << QByteArray("[Desktop Entry]\nType=Application\nExec=x\nExec=y\n");
    QTest::newRow("duplicate group") << QByteArray("[Desktop Entry]\nType=Application\n[A]\n[A]\n");
    QTest::newRow("unclosed group") << QByteArray("[Desktop Entry\nType=Application\nExec=x\n");
    QTest::newRow("bad string escape") << QByteArray("[Desktop Entry]\nType=Application\nExec=run\\q\n");
    // The value ends in a single backslash, with no character left for it to escape.
    QTest::newRow("escape at the end") << QByteArray("[Desktop Entry]\nType=Application\nExec=run\\\n");
    QTest::newRow("bad boolean") << QByteArray("[Desktop Entry]\nType=Application\nExec=x\nHidden=yes\n");
    // The byte 0xff occurs nowhere in valid UTF-8.
    QTest::newRow("invalid UTF-8") << QByteArray("[Desktop Entry]\nType=Application\nExec=x\xff\n");
}

void DesktopEntryTest::rejectsEntriesThatDoNotParse() {
    QFETCH(QByteArray, file);
    QVERIFY(!ParseDesktopEntry(file).has_value());
}

QTEST_GUILESS_MAIN(DesktopEntryTest)
#include "desktop_entry_test.moc"
