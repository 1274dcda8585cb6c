// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/shell/made_up_desktop.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTest>

#include "ui/opener/open_target.h"
#include "ui/opener/small_file.h"

using namespace Qt::StringLiterals;

namespace {

// Builds a throwaway desktop under one temporary root, so tests can open targets and then read
// back which scripts ran and with what arguments. SetUp saves the variables listed here, points
// them into the root and fills it with a browser script and desktop entries, sound and faulty. A
// test then adds a handler through one of the install methods and lists through Write, calls Open,
// and asks Recorded what arrived. Scripts and test share no channel but files in the root: a
// file's appearance is the signal. TearDown undoes all of it, so SetUp has to run again before the
// next test.
const QList<QByteArray> kEnvNames{
    "PATH", "XDG_DATA_DIRS", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_CURRENT_DESKTOP"};

}  // namespace

const QString kTarget = QStringLiteral("https://example.org/a b?q=\"x\" 'y';rm -rf ~ $HOME `id` | cat");

// Runs the event loop until the callback has set outcome. The context is declared after outcome
// and so is destroyed before it, while the variable the callback writes to still exists.
std::optional<LinkOutcome> Open(const QString& target, int waitMs) {
    std::optional<LinkOutcome> outcome;
    QObject context;
    OpenTarget(target, &context, [&outcome](LinkOutcome result) { outcome = result; });
    (void)QTest::qWaitFor([&outcome] { return outcome.has_value(); }, waitMs);
    return outcome;
}

// The arguments go to a .part file that is then renamed, so once out exists it is complete. PATH
// does not lead to mv, hence its full path. The single quotes allow spaces in out, but not a
// single quote.
QByteArray RecordingScript(const QString& out, int exitCode) {
    return "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" + out.toUtf8() + ".part' && /bin/mv '" + out.toUtf8() +
           ".part' '" + out.toUtf8() + "'\nexit " + QByteArray::number(exitCode) + "\n";
}

void MadeUpDesktop::SetUp() {
    QVERIFY(m_root.isValid());
    // Saved before the first qputenv below, as TearDown puts back what is read here.
    for (const QByteArray& name : kEnvNames)
        m_savedEnv.insert(name, qgetenv(name.constData()));
    qputenv("PATH", Path(u"bin"_s).toUtf8());
    qputenv("XDG_DATA_DIRS", Path(u"data"_s).toUtf8());
    qputenv("XDG_DATA_HOME", Path(u"datahome"_s).toUtf8());
    qputenv("XDG_CONFIG_HOME", Path(u"config"_s).toUtf8());
    qputenv("XDG_CONFIG_DIRS", Path(u"configdirs"_s).toUtf8());
    qputenv("XDG_CURRENT_DESKTOP", "Test:Other");
    for (const QString& dir :
         {u"bin"_s, u"data/applications"_s, u"datahome"_s, u"config"_s, u"configdirs"_s, u"my browser"_s})
        QVERIFY(QDir(Root()).mkpath(dir));

    // The browser's path holds a space, so its Exec line has to quote it.
    Write(u"my browser/run"_s, RecordingScript(Path(u"browser.args"_s), 0), true);
    Write(u"data/applications/web.desktop"_s, "[Desktop Entry]\nType=Application\nName=Web\nExec=\"" +
                                                  Path(u"my browser/run"_s).toUtf8() +
                                                  "\" --new-window %u\n");
    // The unquoted semicolon is a reserved character in an Exec line, which makes this one
    // invalid.
    Write(u"data/applications/broken.desktop"_s,
          "[Desktop Entry]\nType=Application\nExec=\"" + Path(u"my browser/run"_s).toUtf8() + "\" a;b %u\n");
    // The Exec line has no equals sign, so it is no key and value pair.
    Write(u"data/applications/unreadable-layout.desktop"_s,
          "[Desktop Entry]\nType=Application\nExec \"" + Path(u"my browser/run"_s).toUtf8() + "\"\n");
    Write(u"data/applications/link.desktop"_s,
          "[Desktop Entry]\nType=Link\nURL=x\nExec=\"" + Path(u"my browser/run"_s).toUtf8() + "\"\n");
    Write(u"data/applications/missing.desktop"_s,
          "[Desktop Entry]\nType=Application\nExec=no-such-browser %u\n");
    // Written without the execute permission, unlike no-interpreter below, which has it but names
    // an interpreter that does not exist.
    Write(u"plain"_s, "#!/bin/sh\n");
    Write(u"data/applications/plain.desktop"_s,
          "[Desktop Entry]\nType=Application\nExec=" + Path(u"plain"_s).toUtf8() + " %u\n");
    Write(u"no-interpreter"_s, "#!/no/such/interpreter\n", true);
    Write(u"data/applications/no-interpreter.desktop"_s,
          "[Desktop Entry]\nType=Application\nExec=" + Path(u"no-interpreter"_s).toUtf8() + " %u\n");

    const QByteArray web = "[Desktop Entry]\nType=Application\nName=Web\nExec=\"" +
                           Path(u"my browser/run"_s).toUtf8() + "\" --new-window %u\n";
    // The NUL is added as a one-byte array, since a string literal would be cut off at it.
    Write(u"data/applications/nul.desktop"_s, "[Desktop Entry]\nType=Application\nExec=\"" +
                                                  Path(u"my browser/run"_s).toUtf8() + "\" \"a" +
                                                  QByteArray(1, '\0') + "b\" %u\n");
    Write(u"data/applications/escape.desktop"_s, "[Desktop Entry]\nType=Application\nExec=\"" +
                                                     Path(u"my browser/run"_s).toUtf8() +
                                                     "\" a\x1b[2Jb %u\n");
    // Padded by a comment to exactly the limit, and one byte over it.
    const QByteArray pad = "#" + QByteArray(kSmallFileLimit - web.size() - 2, 'x') + "\n";
    // pad is web.size() short of the limit: one #, the x bytes and a newline. The extra # below
    // only lengthens the comment line, so the two entries differ in size and not in meaning.
    Write(u"data/applications/at-limit.desktop"_s, web + pad);
    Write(u"data/applications/over-limit.desktop"_s, web + "#" + pad);
    Write(u"data/applications/sparse.desktop"_s, web);
    QFile sparse(Path(u"data/applications/sparse.desktop"_s));
    // Growing the file leaves a hole that takes up no disk space. Without the cast, 8 << 30 would
    // overflow an int.
    QVERIFY(sparse.resize(qint64(8) << 30));
    // A plain open for reading would block here until a writer came.
    QCOMPARE(::mkfifo(QFile::encodeName(Path(u"data/applications/fifo.desktop"_s)).constData(), 0600), 0);
}

void MadeUpDesktop::TearDown() {
    for (auto it = m_savedEnv.cbegin(); it != m_savedEnv.cend(); ++it)
        qputenv(it.key().constData(), it.value());
    m_savedEnv.clear();
    // Removing the root also takes away the pid file, which ends a held xdg-open. The empty folder
    // is made again because m_root serves the next SetUp too.
    QDir(m_root.path()).removeRecursively();
    QDir().mkpath(m_root.path());
}

// Replaces an existing file; its folder must exist already. A failed check returns from Write
// alone, not from the test that called it.
void MadeUpDesktop::Write(const QString& relative, const QByteArray& contents, bool executable) {
    QFile file(Path(relative));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
    file.close();
    if (executable) QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
}

void MadeUpDesktop::InstallXdgOpen(int exitCode) {
    if (exitCode >= 0) Write(u"bin/xdg-open"_s, RecordingScript(Path(u"xdg-open.args"_s), exitCode), true);
}

void MadeUpDesktop::InstallUnstartableXdgOpen() {
    Write(u"bin/xdg-open"_s, "#!/no/such/interp\n", true);
}

std::optional<QStringList> MadeUpDesktop::Recorded(const QString& relative, int waitMs) {
    QFile file(Path(relative));
    if (!QTest::qWaitFor([&] { return file.exists(); }, waitMs)) return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QStringList args = QString::fromUtf8(file.readAll()).split(QChar(0));
    // Two arguments are stored as a NUL b NUL, which splits into a, b and an empty string.
    args.removeLast();  // after the last NUL
    return args;
}

// The pid is appended, so a second start shows as a second line. The loop ends when pid is gone,
// when release exists, or after 2000 turns of 0.01 s, which makes the 20 s.
void MadeUpDesktop::InstallHeldXdgOpen() {
    const QByteArray pid = "'" + Path(u"pid"_s).toUtf8() + "'";
    const QByteArray release = "'" + Path(u"release"_s).toUtf8() + "'";
    Write(u"bin/xdg-open"_s,
          "#!/bin/sh\necho $$ >> " + pid + "\ni=0\nwhile [ -e " + pid + " ] && [ ! -e " + release +
              " ] && [ $i -lt 2000 ]; do\n  /bin/sleep 0.01\n  i=$((i + 1))\ndone\nexit 4\n",
          true);
}

void MadeUpDesktop::ReleaseXdgOpen() {
    Write(u"release"_s, {});
}

// Returns an empty string if no pid comes within 5 s. Only the outer newline is trimmed: with two
// handlers started, one stays between their pids.
QString MadeUpDesktop::HeldXdgOpenPid() {
    QFile file(Path(u"pid"_s));
    if (!QTest::qWaitFor([&] { return file.size() > 0; }, 5000) || !file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(file.readAll()).trimmed();
}
