// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include "game/resource_ids.h"
#include "tests/shell/made_up_desktop.h"
#include "tests/support/qt/message_boxes.h"
#include "tests/support/qt/qtest_main.h"
#include "tests/support/qt/show_dialog.h"
#include "ui/dialogs/about_dlg.h"
#include "ui/links/link_errors.h"
#include "ui/links/link_label.h"
#include "ui/opener/small_file.h"

using namespace Qt::StringLiterals;

// Opening links at the edges of what the process and its environment
// allow: descriptors, their limit, hostile lists, folder names in bytes.
class OpenTargetLimitsTest : public QObject, protected MadeUpDesktop {
    Q_OBJECT

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }
    void everyOpenGivesBackItsDescriptors_data();
    void everyOpenGivesBackItsDescriptors();
    void openWithoutDescriptorsShowsItsBox_data();
    void openWithoutDescriptorsShowsItsBox();
    void hostileEnvironmentNeverHoldsTheWindow_data();
    void hostileEnvironmentNeverHoldsTheWindow();
    void programsInFoldersNotNamedInUtf8_data();
    void programsInFoldersNotNamedInUtf8();
};

namespace {

// In place of an exit code: an xdg-open that cannot start.
constexpr int kUnstartable = -2;

// How soon the window answers a key after a click on a link. A sanitized
// debug build takes some ten times longer for a message box or a fork.
#ifdef TARVO_SANITIZE
constexpr qint64 kSlowdown = 10;
#else
constexpr qint64 kSlowdown = 1;
#endif
constexpr qint64 kAnswerMs = 100 * kSlowdown;

// The descriptors the process has open.
int OpenDescriptors() {
    return int(QDir(QStringLiteral("/proc/self/fd"))
                   .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                   .size());
}

// The lowest descriptor limit under which the process can open only free
// more descriptors.
rlim_t LimitLeaving(int free) {
    int fd = 0;
    for (int left = free;; ++fd) {
        if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF && left-- == 0) return rlim_t(fd);
    }
}

}  // namespace

void OpenTargetLimitsTest::everyOpenGivesBackItsDescriptors_data() {
    // exitCode as for InstallXdgOpen, or kUnstartable.
    QTest::addColumn<int>("xdgOpen");
    QTest::addColumn<QByteArray>("browser");
    QTest::addColumn<LinkOutcome>("expected");

    QTest::newRow("handler cannot start, the browser opens")
        << kUnstartable << QByteArray("web.desktop") << LinkOutcome::Opened;
    QTest::newRow("handler cannot start, no browser") << kUnstartable << QByteArray() << LinkOutcome(11);
    QTest::newRow("handler fails, no browser") << 4 << QByteArray() << LinkOutcome(31);
    QTest::newRow("no handler, browser cannot start")
        << -1 << QByteArray("no-interpreter.desktop") << LinkOutcome(11);
}

// Whatever becomes of an open, the descriptors it took are closed by the
// time its outcome is known.
void OpenTargetLimitsTest::everyOpenGivesBackItsDescriptors() {
    QFETCH(int, xdgOpen);
    QFETCH(QByteArray, browser);
    QFETCH(LinkOutcome, expected);
    if (xdgOpen == kUnstartable)
        InstallUnstartableXdgOpen();
    else
        InstallXdgOpen(xdgOpen);
    if (!browser.isEmpty())
        Write(u"config/mimeapps.list"_s, "[Default Applications]\nx-scheme-handler/http=" + browser + "\n");

    const int before = OpenDescriptors();
    for (int i = 0; i < 100; ++i) {
        QCOMPARE(Open(kTarget), expected);
        // Each browser has done before the next starts, and none is left
        // to write into the next test's folders.
        if (expected == LinkOutcome::Opened) {
            QVERIFY(Recorded(u"browser.args"_s, 5000));
            QVERIFY(QFile::remove(Path(u"browser.args"_s)));
        }
        QVERIFY2(OpenDescriptors() == before,
                 qPrintable(QStringLiteral("after open %1: %2 descriptors, %3 before")
                                .arg(i + 1)
                                .arg(OpenDescriptors())
                                .arg(before)));
    }
}

void OpenTargetLimitsTest::openWithoutDescriptorsShowsItsBox_data() {
    QTest::addColumn<int>("free");
    QTest::addColumn<bool>("browser");
    // The code in the box; -1 for none, the link opened.
    QTest::addColumn<int>("shown");

    QTest::newRow("none free") << 0 << false << 0;
    QTest::newRow("one free") << 1 << false << 0;
    QTest::newRow("two free: no room for the handler's report") << 2 << false << 0;
    QTest::newRow("three free: the browser needs fewer") << 3 << true << -1;
}

// At the limit of open files the open fails with its box, which closes as
// any other, and the window goes on.
void OpenTargetLimitsTest::openWithoutDescriptorsShowsItsBox() {
    QFETCH(int, free);
    QFETCH(bool, browser);
    QFETCH(int, shown);
#ifdef TARVO_SANITIZE
    // The sanitizer tells readable memory by writing it to a pipe of its
    // own, and without one takes every object for a bad one.
    if (free < 2) QSKIP("a sanitized build needs two descriptors of its own");
#endif
    InstallUnstartableXdgOpen();
    // A browser that needs no descriptor of its own: a shell would want one
    // above the low limit it inherits.
    Write(u"data/applications/true.desktop"_s, "[Desktop Entry]\nType=Application\nExec=/bin/true %u\n");
    if (browser)
        Write(u"config/mimeapps.list"_s, "[Default Applications]\nx-scheme-handler/http=true.desktop\n");
    auto dialog = std::make_unique<CAboutDlg>();
    QVERIFY(ShowOnScreen(*dialog));
    auto* web = dialog->GetDlgItem<CLinkLabel>(controls::kWebLink);
    const int before = OpenDescriptors();

    NextMessageBox box;
    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    {
        const auto restore = qScopeGuard([&saved] { ::setrlimit(RLIMIT_NOFILE, &saved); });
        rlimit low = saved;
        low.rlim_cur = LimitLeaving(free);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &low), 0);
        QTest::mouseClick(web, Qt::LeftButton, {}, web->rect().center());
    }
    QCOMPARE(box.Box().seen, shown >= 0);
    if (shown >= 0) QCOMPARE(box.Box().text, OpenErrorMessage(shown));
    QCOMPARE(OpenDescriptors(), before);
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
}

void OpenTargetLimitsTest::hostileEnvironmentNeverHoldsTheWindow_data() {
    QTest::addColumn<QByteArray>("firstDefault");
    QTest::addColumn<LinkOutcome>("expected");

    QTest::newRow("the browser named first still opens") << QByteArray("web.desktop") << LinkOutcome::Opened;
    QTest::newRow("nothing named is installed") << QByteArray("gone.desktop") << LinkOutcome(31);
}

// Lists in the environment and in mimeapps.list files far longer than any
// desktop's: a click on a link, its box closed, and Escape still closes the
// dialog at once.
void OpenTargetLimitsTest::hostileEnvironmentNeverHoldsTheWindow() {
    QFETCH(QByteArray, firstDefault);
    QFETCH(LinkOutcome, expected);

    QByteArrayList desktops;
    for (int i = 0; i < 20000; ++i)
        desktops.append("d" + QByteArray::number(i));
    QByteArrayList configDirs, dataDirs{Path(u"data"_s).toUtf8()}, path;
    for (int i = 0; i < 2000; ++i) {
        configDirs.append(Path(u"configdirs/"_s + QString::number(i)).toUtf8());
        dataDirs.append(Path(u"datadirs/"_s + QString::number(i)).toUtf8());
        path.append(Path(u"bin/"_s + QString::number(i)).toUtf8());
    }
    qputenv("XDG_CURRENT_DESKTOP", desktops.join(':'));
    qputenv("XDG_CONFIG_DIRS", configDirs.join(':'));
    qputenv("XDG_DATA_DIRS", dataDirs.join(':'));
    qputenv("PATH", path.join(':'));

    // Full-size lists, the desktop-specific ones included, in the first
    // folders: long lines of defaults none of which is installed, then
    // thousands of short lines.
    QByteArray list = "[Default Applications]\nx-scheme-handler/http=" + firstDefault;
    for (int i = 0; list.size() < kSmallFileLimit / 3; ++i)
        list += ";h" + QByteArray::number(i) + ".desktop";
    list += "\ntext/html=";
    for (int i = 0; list.size() < 2 * kSmallFileLimit / 3; ++i)
        list += "t" + QByteArray::number(i) + ".desktop;";
    while (list.size() + 4 <= kSmallFileLimit)
        list += "\n[x]";
    QStringList folders{QStringLiteral("config")};
    for (int i = 0; i < 7; ++i)
        folders.append(u"configdirs/"_s + QString::number(i));
    for (const QString& folder : folders) {
        QVERIFY(QDir(Root()).mkpath(folder));
        Write(folder + u"/mimeapps.list"_s, list);
        for (int i = 0; i < 8; ++i)
            Write(folder + u"/d"_s + QString::number(i) + u"-mimeapps.list"_s, list);
    }

    auto dialog = std::make_unique<CAboutDlg>();
    QVERIFY(ShowOnScreen(*dialog));
    auto* web = dialog->GetDlgItem<CLinkLabel>(controls::kWebLink);
    NextMessageBox box;
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(web, Qt::LeftButton, {}, web->rect().center());
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QVERIFY2(clock.elapsed() < kAnswerMs, qPrintable(QString::number(clock.elapsed())));
    if (expected == LinkOutcome::Opened) {
        QVERIFY(!box.Box().seen);
        QCOMPARE(Recorded(u"browser.args"_s, 5000), (QStringList{u"--new-window"_s, web->Target()}));
    } else {
        QCOMPARE(box.Box().text, OpenErrorMessage(ErrorCode(expected)));
    }
}

void OpenTargetLimitsTest::programsInFoldersNotNamedInUtf8_data() {
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QString>("recorded");

    QTest::newRow("the desktop's handler") << QByteArray("xdg-open") << u"xdg-open.args"_s;
    QTest::newRow("a browser named without its folder") << QByteArray("bare-browser") << u"browser.args"_s;
}

// Folders are named in bytes; one that is not UTF-8 is searched as any
// other.
void OpenTargetLimitsTest::programsInFoldersNotNamedInUtf8() {
    QFETCH(QByteArray, program);
    QFETCH(QString, recorded);
    const QByteArray folder = QFile::encodeName(Path(u"bin"_s)) + "/\xff\xfe-latin1-\xe9";
    const QByteArray file = folder + "/" + program;
    QCOMPARE(::mkdir(folder.constData(), 0700), 0);
    const auto remove = qScopeGuard([&] {
        ::unlink(file.constData());
        ::rmdir(folder.constData());
    });
    const QByteArray script = RecordingScript(Path(recorded), 0);
    const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0700);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, script.constData(), script.size()), ssize_t(script.size()));
    QCOMPARE(::close(fd), 0);
    Write(u"data/applications/bare.desktop"_s, "[Desktop Entry]\nType=Application\nExec=bare-browser %u\n");
    Write(u"config/mimeapps.list"_s, "[Default Applications]\nx-scheme-handler/http=bare.desktop\n");
    qputenv("PATH", folder);

    QCOMPARE(Open(kTarget), LinkOutcome::Opened);
    QCOMPARE(Recorded(recorded, 5000), QStringList{kTarget});
}

TARVO_OFFSCREEN_TEST_MAIN(OpenTargetLimitsTest)
#include "open_target_limits_test.moc"
