// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <sys/stat.h>

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

#include "game/resource_ids.h"
#include "tests/shell/made_up_desktop.h"
#include "tests/support/qt/message_boxes.h"
#include "tests/support/qt/qtest_main.h"
#include "tests/support/qt/show_dialog.h"
#include "ui/dialogs/about_dlg.h"
#include "ui/links/link_label.h"
#include "ui/opener/small_file.h"
#include "ui/opener/spawn_detached.h"

using namespace Qt::StringLiterals;

// Runs OpenTarget and SpawnDetached against real processes in the made-up desktop and checks both
// the outcome reported and the arguments that reached each script. Most tests follow one path:
// install an xdg-open with a chosen exit code, write mimeapps.list files, call Open, then look for
// the files the scripts leave. The spawn tests go one level lower and compare the error number of
// a start, or the signal state a new program sees. The last test clicks the link in the real About
// box while a handler is held, and measures that the window still answers.
class OpenTargetTest : public QObject, protected MadeUpDesktop {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every data row, not just every test function, so no
    // row sees the files or variables of the one before.
    void init() { SetUp(); }
    void cleanup() { TearDown(); }
    void desktopHandlerComesFirst();
    void fallbackPassesTargetAsOneArgument();
    void mapsFailures_data();
    void mapsFailures();
    void relativePathEntriesAreSkipped();
    void spawnTellsWhyAStartFailed_data();
    void spawnTellsWhyAStartFailed();
    void spawnedProgramStartsWithDefaultSignals();
    void argumentsOverTheSystemLimitAreAnInvalidAssociation();
    void slowHandlerNeverHoldsTheWindow();
};

namespace {

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    // The count lives with the caller and must outlast this object. The filter ends when either
    // the counter or the widget is destroyed.
    PaintCounter(QWidget* widget, int* paints) : m_paints(paints) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++*m_paints;
        // False passes the event on, so the widget still paints as usual.
        return false;
    }

private:
    int* m_paints;
};

}  // namespace

void OpenTargetTest::desktopHandlerComesFirst() {
    InstallXdgOpen(0);
    Write(u"config/mimeapps.list"_s, "[Default Applications]\nx-scheme-handler/http=web.desktop\n");

    QCOMPARE(Open(kTarget), LinkOutcome::Opened);
    // No wait is needed: the script renames its record into place before it exits, and Opened is
    // reported here after that exit.
    QCOMPARE(Recorded(u"xdg-open.args"_s, 0), QStringList{kTarget});
    // Absence can only be shown by waiting a while: 300 ms give a browser started by mistake the
    // time to leave its record.
    QCOMPARE(Recorded(u"browser.args"_s, 300), std::nullopt);
}

void OpenTargetTest::fallbackPassesTargetAsOneArgument() {
    // Exit code 4 makes the handler fail, which sends the open on to the browser of the list
    // below.
    InstallXdgOpen(4);
    Write(u"config/mimeapps.list"_s, "[Default Applications]\nx-scheme-handler/http=web.desktop\n");

    QCOMPARE(Open(kTarget), LinkOutcome::Opened);
    QCOMPARE(Recorded(u"xdg-open.args"_s, 0), QStringList{kTarget});
    // The entry's %u stands for the whole target, so the spaces, quotes and semicolon in it must
    // not split it. The longer wait is for a browser that runs on its own after the outcome is
    // known.
    QCOMPARE(Recorded(u"browser.args"_s, 5000), (QStringList{u"--new-window"_s, kTarget}));
}

// Each row gives the handler's exit code, the files to write, the outcome and whether the browser
// script has to run. Rows about the browser use exit code 4, so that the handler fails first and
// the lists decide.
void OpenTargetTest::mapsFailures_data() {
    QTest::addColumn<int>("xdgOpenExit");
    // Pairs of a file under the root and its contents.
    QTest::addColumn<QStringList>("lists");
    QTest::addColumn<LinkOutcome>("expected");
    QTest::addColumn<bool>("browserRuns");

    // The lists name the http scheme although kTarget is an https address: the browser for http is
    // the one that opens it.
    const QString http = QStringLiteral("[Default Applications]\nx-scheme-handler/http=");
    const QString html = QStringLiteral("[Default Applications]\ntext/html=");
    const LinkOutcome opened = LinkOutcome::Opened;

    QTest::newRow("no handler, no browser") << -1 << QStringList{} << LinkOutcome(31) << false;
    // With no browser to fall back on, the handler's exit code decides: 2 and 5 come out under the
    // same number, 3 and 4 as 31, the same as having no handler.
    QTest::newRow("handler: file missing") << 2 << QStringList{} << LinkOutcome(2) << false;
    QTest::newRow("handler: no permission") << 5 << QStringList{} << LinkOutcome(5) << false;
    QTest::newRow("handler: no method") << 3 << QStringList{} << LinkOutcome(31) << false;
    QTest::newRow("handler: action failed") << 4 << QStringList{} << LinkOutcome(31) << false;
    QTest::newRow("browser via text/html")
        << 4 << QStringList{u"config/mimeapps.list"_s, html + u"web.desktop"_s} << opened << true;
    // gone.desktop is not installed and is passed over, web.desktop is taken, and broken.desktop
    // after it is not reached; choosing that one would give 27.
    QTest::newRow("first installed default wins")
        << 4 << QStringList{u"config/mimeapps.list"_s, http + u"gone.desktop;web.desktop;broken.desktop"_s}
        << opened << true;
    // XDG_CURRENT_DESKTOP starts with Test, which in lower case gives the name test-mimeapps.list.
    // The general list names a broken entry, so reading it first would show as 27.
    QTest::newRow("desktop-specific list first")
        << 4
        << QStringList{u"config/test-mimeapps.list"_s, http + u"web.desktop"_s, u"config/mimeapps.list"_s,
                       http + u"broken.desktop"_s}
        << opened << true;
    QTest::newRow("config before data folders")
        << 4
        << QStringList{u"configdirs/mimeapps.list"_s, http + u"web.desktop"_s,
                       u"data/applications/mimeapps.list"_s, http + u"broken.desktop"_s}
        << opened << true;
    QTest::newRow("only listed in the data folder")
        << 4 << QStringList{u"data/applications/mimeapps.list"_s, http + u"web.desktop"_s} << opened << true;
    QTest::newRow("defaults group only")
        << 4
        << QStringList{u"config/mimeapps.list"_s,
                       u"[Added Associations]\nx-scheme-handler/http=web.desktop"_s}
        << LinkOutcome(31) << false;
    // Joined to data/applications, this id would lead back to the web.desktop that exists there.
    // It has to count as not installed all the same.
    QTest::newRow("id leading out of the folder")
        << 4 << QStringList{u"config/mimeapps.list"_s, http + u"../applications/web.desktop"_s}
        << LinkOutcome(31) << false;
    // The entry is installed, so it is chosen and its fault is reported as 27; 31 is for when no
    // installed entry is found.
    QTest::newRow("Exec that does not parse")
        << 4 << QStringList{u"config/mimeapps.list"_s, http + u"broken.desktop"_s} << LinkOutcome(27)
        << false;
    QTest::newRow("entry that does not parse")
        << 4 << QStringList{u"config/mimeapps.list"_s, http + u"unreadable-layout.desktop"_s}
        << LinkOutcome(27) << false;
    QTest::newRow("entry not an application")
        << 4 << QStringList{u"config/mimeapps.list"_s, http + u"link.desktop"_s} << LinkOutcome(27) << false;
    QTest::newRow("browser program missing")
        << 4 << QStringList{u"config/mimeapps.list"_s, http + u"missing.desktop"_s} << LinkOutcome(2)
        << false;
    QTest::newRow("browser not executable")
        << 4 << QStringList{u"config/mimeapps.list"_s, http + u"plain.desktop"_s} << LinkOutcome(5) << false;
    // The script itself exists and may be executed, yet its start fails with ENOENT for the
    // interpreter. The outcome is 11 and not the 2 of a program that is missing.
    QTest::newRow("browser's interpreter missing")
        << 4 << QStringList{u"config/mimeapps.list"_s, http + u"no-interpreter.desktop"_s} << LinkOutcome(11)
        << false;
    QTest::newRow("Exec with a NUL byte")
        << 4 << QStringList{u"config/mimeapps.list"_s, http + u"nul.desktop"_s} << LinkOutcome(27) << false;
    QTest::newRow("Exec with an escape character")
        << 4 << QStringList{u"config/mimeapps.list"_s, http + u"escape.desktop"_s} << LinkOutcome(27)
        << false;
    QTest::newRow("entry exactly at the size limit")
        << 4 << QStringList{u"config/mimeapps.list"_s, http + u"at-limit.desktop"_s} << opened << true;
    QTest::newRow("entry one byte over the size limit")
        << 4 << QStringList{u"config/mimeapps.list"_s, http + u"over-limit.desktop"_s} << LinkOutcome(27)
        << false;
    QTest::newRow("entry a sparse 8 GiB file")
        << 4 << QStringList{u"config/mimeapps.list"_s, http + u"sparse.desktop"_s} << LinkOutcome(27)
        << false;
    // A FIFO is not taken for an installed entry, hence 31, whereas the oversized files above are
    // found and then refused with 27.
    QTest::newRow("entry a FIFO: not an installed entry")
        << 4 << QStringList{u"config/mimeapps.list"_s, http + u"fifo.desktop"_s} << LinkOutcome(31) << false;
    // The contents <fifo> are a marker: mapsFailures makes a FIFO at that path instead of writing
    // the text.
    QTest::newRow("mimeapps.list a FIFO without a writer, the next list counts")
        << 4
        << QStringList{u"config/mimeapps.list"_s, u"<fifo>"_s, u"configdirs/mimeapps.list"_s,
                       http + u"web.desktop"_s}
        << opened << true;
    // The file begins with a valid default for broken.desktop, so reading even its first part
    // would give 27. Opened shows that the whole list was dropped.
    QTest::newRow("mimeapps.list over the size limit, the next list counts")
        << 4
        << QStringList{u"config/mimeapps.list"_s,
                       http + u"broken.desktop\n#"_s + QString(kSmallFileLimit, u'x'),
                       u"configdirs/mimeapps.list"_s, http + u"web.desktop"_s}
        << opened << true;
}

void OpenTargetTest::mapsFailures() {
    QFETCH(int, xdgOpenExit);
    QFETCH(QStringList, lists);
    QFETCH(LinkOutcome, expected);
    QFETCH(bool, browserRuns);

    InstallXdgOpen(xdgOpenExit);
    // Steps through the pairs, path at i and contents at i + 1; the bound keeps a path without
    // contents from being used.
    for (qsizetype i = 0; i + 1 < lists.size(); i += 2) {
        if (lists[i + 1] == u"<fifo>")
            QCOMPARE(::mkfifo(QFile::encodeName(Path(lists[i])).constData(), 0600), 0);
        else
            Write(lists[i], lists[i + 1].toUtf8() + "\n");
    }

    // No file may hold the opening up, whatever it is.
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(Open(kTarget), expected);
    // Well under the 10 s Open waits by default, so an opening that is held up and then recovers
    // still fails here.
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    // A browser that should run gets up to 5 s and is seen as soon as it records; one that should
    // not costs the full 300 ms.
    const auto browserArgs = Recorded(u"browser.args"_s, browserRuns ? 5000 : 300);
    QCOMPARE(browserArgs.has_value(), browserRuns);
    if (browserRuns) QCOMPARE(*browserArgs, (QStringList{u"--new-window"_s, kTarget}));
}

// Programs are looked for only in absolute PATH entries, never in the
// folder the game was started from.
void OpenTargetTest::relativePathEntriesAreSkipped() {
    const QString before = QDir::currentPath();
    const auto restore = qScopeGuard([&before] { QDir::setCurrent(before); });
    // From the root, rel and ./rel both lead to the two scripts below, so a search that followed
    // relative entries would find and run them.
    QVERIFY(QDir::setCurrent(Root()));
    QVERIFY(QDir(Root()).mkpath(u"rel"_s));
    Write(u"rel/xdg-open"_s, RecordingScript(Path(u"xdg-open.args"_s), 0), true);
    Write(u"rel/bare-browser"_s, RecordingScript(Path(u"browser.args"_s), 0), true);
    Write(u"data/applications/bare.desktop"_s, "[Desktop Entry]\nType=Application\nExec=bare-browser %u\n");
    Write(u"config/mimeapps.list"_s, "[Default Applications]\nx-scheme-handler/http=bare.desktop\n");
    // The one absolute entry, bin, holds neither program, so nothing can be found by the rule.
    qputenv("PATH", "rel:.:./rel:" + Path(u"bin"_s).toUtf8());

    // The missing handler leads on to the browser, and its program is not found either: 2, as for
    // missing.desktop.
    QCOMPARE(Open(kTarget), LinkOutcome(2));
    QCOMPARE(Recorded(u"xdg-open.args"_s, 300), std::nullopt);
    QCOMPARE(Recorded(u"browser.args"_s, 300), std::nullopt);
}

// The last column is the errno value that SpawnDetached returns, 0 for a program that started.
void OpenTargetTest::spawnTellsWhyAStartFailed_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("error");

    QTest::newRow("runs") << "/bin/true" << QStringList{u"a"_s} << 0;
    QTest::newRow("interpreter missing") << "no-interpreter" << QStringList{} << ENOENT;
    QTest::newRow("not executable") << "plain" << QStringList{} << EACCES;
    // Linux allows 128 KiB for a single argument with 4 KiB pages; this one has 256 KiB.
    QTest::newRow("argument too long") << "/bin/true" << QStringList{QString(256 * 1024, u'a')} << E2BIG;
    QStringList many;
    // Each argument is tiny, so this meets the limit on the total instead: 400000 times 2 bytes of
    // text and 8 of pointer are about 4 MB, over the usual 2 MiB.
    for (int i = 0; i < 400000; ++i)
        many.append(QStringLiteral("a"));
    QTest::newRow("too many arguments") << "/bin/true" << many << E2BIG;
}

void OpenTargetTest::spawnTellsWhyAStartFailed() {
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    QFETCH(int, error);
    // Names without a leading slash are files that SetUp wrote under the root, whose path is not
    // known when the rows are made.
    const QString path = program.startsWith(u'/') ? program : Path(program);
    QCOMPARE(SpawnDetached(QFile::encodeName(path), args), error);
}

// A game started by a parent that ignored the hang-up and the broken pipe
// (nohup, a service), with a signal blocked: the handler gets none of it.
void OpenTargetTest::spawnedProgramStartsWithDefaultSignals() {
    const int ignored[] = {SIGHUP, SIGINT, SIGPIPE, SIGTERM};
    struct sigaction before[std::size(ignored)];
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    for (std::size_t i = 0; i < std::size(ignored); ++i)
        sigaction(ignored[i], &ignore, &before[i]);
    sigset_t blocked;
    sigset_t maskBefore;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &blocked, &maskBefore);
    // Runs on every way out, a failed check included, so later tests do not inherit the ignored
    // and blocked signals.
    const auto restore = qScopeGuard([&] {
        for (std::size_t i = 0; i < std::size(ignored); ++i)
            sigaction(ignored[i], &before[i], nullptr);
        pthread_sigmask(SIG_SETMASK, &maskBefore, nullptr);
    });

    // grep reads its own status, onto the standard output it inherits: a
    // shell would clear the mask before it could be seen.
    QFile file(Path(u"signals"_s));
    // Opened for both, as grep writes through a copy of this descriptor and the test then reads
    // through the same file object.
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Text still buffered for the standard output could otherwise be flushed into the file and
    // spoil its size and lines.
    std::fflush(stdout);
    const int output = dup(STDOUT_FILENO);
    dup2(file.handle(), STDOUT_FILENO);
    const int started = SpawnDetached("/bin/grep", {u"-E"_s, u"^Sig(Blk|Ign)"_s, u"/proc/self/status"_s});
    // The standard output is put back before the result is checked: a failure message would
    // otherwise land in the file, and an early return would leave the output redirected.
    dup2(output, STDOUT_FILENO);
    close(output);
    QCOMPARE(started, 0);
    // Each line is 8 characters of name and tab, 16 hex digits and a newline, 25 in all. Waiting
    // for 50 bytes means both lines are there.
    QTRY_COMPARE_WITH_TIMEOUT(file.size(), qint64(2 * 25), 10000);
    // The copied descriptor shares its offset with this one, so grep's writing has moved it to the
    // end.
    QVERIFY(file.seek(0));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The blocked SIGUSR1 is signal 10 and would show as 0x200 if it were passed on.
    QCOMPARE(lines.value(0), QByteArray("SigBlk:\t0000000000000000"));
    QVERIFY(lines.value(1).startsWith("SigIgn:\t"));
    // Bit n - 1 is signal n. glibc 2.36's posix_spawn leaves its own two
    // signals, 32 and 33, ignored in every program it starts; they are no
    // application's, and a glibc program sets them up again.
    bool hex = false;
    const qulonglong ignoredNow = lines.value(1).mid(8).toULongLong(&hex, 16);
    QVERIFY(hex);
    // The four signals ignored above are 1, 2, 13 and 15; handed on, they would leave 0x5003 here.
    QCOMPARE(ignoredNow & ~((1ULL << 31) | (1ULL << 32)), 0ULL);
}

// The command the browser's entry makes does not fit the system's limit
// for arguments, here pushed over it by the environment that goes along.
void OpenTargetTest::argumentsOverTheSystemLimitAreAnInvalidAssociation() {
    // No xdg-open is installed, so the open goes straight to the browser's entry, which itself is
    // sound.
    Write(u"config/mimeapps.list"_s, "[Default Applications]\nx-scheme-handler/http=web.desktop\n");
    const QByteArray saved = qgetenv("TARVO_HUGE");
    // Environment strings fall under the same 128 KiB limit as single arguments, so starting any
    // program fails with E2BIG while this is set.
    qputenv("TARVO_HUGE", QByteArray(256 * 1024, 'a'));
    const auto restore = qScopeGuard([&saved] { qputenv("TARVO_HUGE", saved); });

    QCOMPARE(Open(kTarget), LinkOutcome(27));
    QCOMPARE(Recorded(u"browser.args"_s, 300), std::nullopt);
}

// The About box stays live while a slow handler runs: it repaints and
// closes by Escape at once, a second click starts nothing, and once the
// handler ends it is reaped and nothing shows for it.
void OpenTargetTest::slowHandlerNeverHoldsTheWindow() {
    InstallHeldXdgOpen();
    // Watches from before the first click, so that a box at any point of the test is both recorded
    // and closed instead of blocking it.
    NextMessageBox unexpected;
    auto dialog = std::make_unique<CAboutDlg>();
    QVERIFY(ShowOnScreen(*dialog));
    auto* web = dialog->GetDlgItem<CLinkLabel>(controls::kWebLink);
    int paints = 0;
    PaintCounter counter(dialog.get(), &paints);

    QElapsedTimer clock;
    clock.start();
    const QPoint inside = web->rect().center();
    QTest::mouseMove(web, inside);
    QTest::mouseClick(web, Qt::LeftButton, {}, inside);
    QTest::mouseMove(web, inside + QPoint(1, 0));
    // The first handler is still held at this point, so this click meets an open that is under
    // way.
    QTest::mouseClick(web, Qt::LeftButton, {}, inside);
    const int paintsBefore = paints;
    dialog->update();
    // Only a running event loop delivers the paint; a click handler that waited for xdg-open would
    // have kept control until now.
    QTRY_VERIFY_WITH_TIMEOUT(paints > paintsBefore, 100);
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    // One limit for both clicks, the repaint and the closing together.
    QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));
    // Destroys the link label while its handler still runs, so what follows happens without the
    // window that started it.
    dialog.reset();

    const QString pid = HeldXdgOpenPid();
    QVERIFY(!pid.isEmpty());
    // The held script appends its pid, so two handlers would leave two lines.
    QVERIFY2(!pid.contains(u'\n'), "the second click started another handler");
    QVERIFY(QFileInfo::exists(u"/proc/"_s + pid));
    ReleaseXdgOpen();
    // A zombie keeps its /proc entry until it is reaped.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(u"/proc/"_s + pid), 6000);
    // The handler ends with 4 and there is no browser, which would be error 31 if anyone still
    // asked. The pause gives a late box for it time to appear.
    QTest::qWait(300);
    QVERIFY(!unexpected.Box().seen);
}

TARVO_OFFSCREEN_TEST_MAIN(OpenTargetTest)
#include "open_target_test.moc"
