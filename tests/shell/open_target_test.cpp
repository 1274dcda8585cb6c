// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "link_errors.h"
#include "offscreen_main.h"
#include "open_target.h"

// Runs OpenTarget for real against a made-up desktop: a stub xdg-open and a
// browser script that record their arguments, desktop entries and
// mimeapps.list files in temporary XDG folders, and a PATH that holds
// nothing else, so no real handler or browser can ever start.
class OpenTargetTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void desktopHandlerComesFirst();
    void fallbackPassesTargetAsOneArgument();
    void mapsFailures_data();
    void mapsFailures();

private:
    QString Path(const QString& relative) const { return m_root.filePath(relative); }
    void Write(const QString& relative, const QByteArray& contents, bool executable = false);
    // exitCode < 0: no xdg-open at all.
    void InstallXdgOpen(int exitCode);
    // The arguments a recording script was called with; nullopt if it never ran.
    std::optional<QStringList> Recorded(const QString& relative, int waitMs);

    QTemporaryDir m_root;
    QHash<QByteArray, QByteArray> m_savedEnv;
};

namespace {

const QString kTarget = QStringLiteral("https://example.org/a b?q=\"x\" 'y';rm -rf ~ $HOME `id` | cat");

const QList<QByteArray> kEnvNames{
    "PATH", "XDG_DATA_DIRS", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_CURRENT_DESKTOP"};

// Writes its arguments, each ended by a NUL byte, to the file out.
QByteArray RecordingScript(const QString& out, int exitCode) {
    return "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" + out.toUtf8() + ".part' && /bin/mv '" + out.toUtf8() +
           ".part' '" + out.toUtf8() + "'\nexit " + QByteArray::number(exitCode) + "\n";
}

}  // namespace

void OpenTargetTest::init() {
    QVERIFY(m_root.isValid());
    for (const QByteArray& name : kEnvNames)
        m_savedEnv.insert(name, qgetenv(name.constData()));
    qputenv("PATH", Path("bin").toUtf8());
    qputenv("XDG_DATA_DIRS", Path("data").toUtf8());
    qputenv("XDG_DATA_HOME", Path("datahome").toUtf8());
    qputenv("XDG_CONFIG_HOME", Path("config").toUtf8());
    qputenv("XDG_CONFIG_DIRS", Path("configdirs").toUtf8());
    qputenv("XDG_CURRENT_DESKTOP", "Test:Other");
    for (const char* dir : {"bin", "data/applications", "datahome", "config", "configdirs", "my browser"})
        QVERIFY(QDir(m_root.path()).mkpath(dir));

    // The browser's path holds a space, so its Exec line has to quote it.
    Write("my browser/run", RecordingScript(Path("browser.args"), 0), true);
    Write("data/applications/web.desktop", "[Desktop Entry]\nType=Application\nName=Web\nExec=\"" +
                                               Path("my browser/run").toUtf8() + "\" --new-window %u\n");
    Write("data/applications/broken.desktop",
          "[Desktop Entry]\nType=Application\nExec=\"" + Path("my browser/run").toUtf8() + "\" a;b %u\n");
    Write("data/applications/unreadable-layout.desktop",
          "[Desktop Entry]\nType=Application\nExec \"" + Path("my browser/run").toUtf8() + "\"\n");
    Write("data/applications/link.desktop",
          "[Desktop Entry]\nType=Link\nURL=x\nExec=\"" + Path("my browser/run").toUtf8() + "\"\n");
    Write("data/applications/missing.desktop",
          "[Desktop Entry]\nType=Application\nExec=no-such-browser %u\n");
    Write("plain", "#!/bin/sh\n");
    Write("data/applications/plain.desktop",
          "[Desktop Entry]\nType=Application\nExec=" + Path("plain").toUtf8() + " %u\n");
}

void OpenTargetTest::cleanup() {
    for (auto it = m_savedEnv.cbegin(); it != m_savedEnv.cend(); ++it)
        qputenv(it.key().constData(), it.value());
    m_savedEnv.clear();
    QDir(m_root.path()).removeRecursively();
    QDir().mkpath(m_root.path());
}

void OpenTargetTest::Write(const QString& relative, const QByteArray& contents, bool executable) {
    QFile file(Path(relative));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
    file.close();
    if (executable)
        QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
}

void OpenTargetTest::InstallXdgOpen(int exitCode) {
    if (exitCode >= 0)
        Write("bin/xdg-open", RecordingScript(Path("xdg-open.args"), exitCode), true);
}

std::optional<QStringList> OpenTargetTest::Recorded(const QString& relative, int waitMs) {
    QFile file(Path(relative));
    if (!QTest::qWaitFor([&] { return file.exists(); }, waitMs))
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList args = QString::fromUtf8(file.readAll()).split(QChar(0));
    args.removeLast();  // after the last NUL
    return args;
}

void OpenTargetTest::desktopHandlerComesFirst() {
    InstallXdgOpen(0);
    Write("config/mimeapps.list", "[Default Applications]\nx-scheme-handler/http=web.desktop\n");

    QCOMPARE(OpenTarget(kTarget), link_codes::kOpened);
    QCOMPARE(Recorded("xdg-open.args", 0), QStringList{kTarget});
    QCOMPARE(Recorded("browser.args", 300), std::nullopt);
}

void OpenTargetTest::fallbackPassesTargetAsOneArgument() {
    InstallXdgOpen(4);
    Write("config/mimeapps.list", "[Default Applications]\nx-scheme-handler/http=web.desktop\n");

    QCOMPARE(OpenTarget(kTarget), link_codes::kOpened);
    QCOMPARE(Recorded("xdg-open.args", 0), QStringList{kTarget});
    QCOMPARE(Recorded("browser.args", 5000), (QStringList{"--new-window", kTarget}));
}

void OpenTargetTest::mapsFailures_data() {
    QTest::addColumn<int>("xdgOpenExit");
    // Pairs of a file under the root and its contents.
    QTest::addColumn<QStringList>("lists");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("browserRuns");

    const QString http = QStringLiteral("[Default Applications]\nx-scheme-handler/http=");
    const QString html = QStringLiteral("[Default Applications]\ntext/html=");
    const int opened = link_codes::kOpened;

    QTest::newRow("no handler, no browser") << -1 << QStringList{} << 31 << false;
    QTest::newRow("handler: file missing") << 2 << QStringList{} << 2 << false;
    QTest::newRow("handler: no permission") << 5 << QStringList{} << 5 << false;
    QTest::newRow("handler: no method") << 3 << QStringList{} << 31 << false;
    QTest::newRow("handler: action failed") << 4 << QStringList{} << 31 << false;
    QTest::newRow("browser via text/html")
        << 4 << QStringList{"config/mimeapps.list", html + "web.desktop"} << opened << true;
    QTest::newRow("first installed default wins")
        << 4 << QStringList{"config/mimeapps.list", http + "gone.desktop;web.desktop;broken.desktop"}
        << opened << true;
    QTest::newRow("desktop-specific list first")
        << 4
        << QStringList{"config/test-mimeapps.list", http + "web.desktop", "config/mimeapps.list",
                       http + "broken.desktop"}
        << opened << true;
    QTest::newRow("config before data folders")
        << 4
        << QStringList{"configdirs/mimeapps.list", http + "web.desktop", "data/applications/mimeapps.list",
                       http + "broken.desktop"}
        << opened << true;
    QTest::newRow("only listed in the data folder")
        << 4 << QStringList{"data/applications/mimeapps.list", http + "web.desktop"} << opened << true;
    QTest::newRow("defaults group only")
        << 4 << QStringList{"config/mimeapps.list", "[Added Associations]\nx-scheme-handler/http=web.desktop"}
        << 31 << false;
    QTest::newRow("id leading out of the folder")
        << 4 << QStringList{"config/mimeapps.list", http + "../applications/web.desktop"} << 31 << false;
    QTest::newRow("Exec that does not parse")
        << 4 << QStringList{"config/mimeapps.list", http + "broken.desktop"} << 27 << false;
    QTest::newRow("entry that does not parse")
        << 4 << QStringList{"config/mimeapps.list", http + "unreadable-layout.desktop"} << 27 << false;
    QTest::newRow("entry not an application")
        << 4 << QStringList{"config/mimeapps.list", http + "link.desktop"} << 27 << false;
    QTest::newRow("browser program missing")
        << 4 << QStringList{"config/mimeapps.list", http + "missing.desktop"} << 2 << false;
    QTest::newRow("browser not executable")
        << 4 << QStringList{"config/mimeapps.list", http + "plain.desktop"} << 5 << false;
}

void OpenTargetTest::mapsFailures() {
    QFETCH(int, xdgOpenExit);
    QFETCH(QStringList, lists);
    QFETCH(int, expected);
    QFETCH(bool, browserRuns);

    InstallXdgOpen(xdgOpenExit);
    for (qsizetype i = 0; i + 1 < lists.size(); i += 2)
        Write(lists[i], lists[i + 1].toUtf8() + "\n");

    QCOMPARE(OpenTarget(kTarget), expected);
    const auto browserArgs = Recorded("browser.args", browserRuns ? 5000 : 300);
    QCOMPARE(browserArgs.has_value(), browserRuns);
    if (browserRuns)
        QCOMPARE(*browserArgs, (QStringList{"--new-window", kTarget}));
}

TARVO_OFFSCREEN_TEST_MAIN(OpenTargetTest)
#include "open_target_test.moc"
