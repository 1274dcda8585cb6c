// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The reading of Qt's start-up warnings, on lines recorded from Qt 6.4.2,
// and the lines of the Qt the tests run with: whether the reading still
// fits them, and whether Qt's own message yet says what the reading does.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "tests/support/qt/qstring_print.h"
#include "ui/app/start_up_qt_warnings.h"

namespace {

// Qt 6.4.2's fatal message when no platform starts, as Debian 12 has it.
const QString kNoPlatform = QStringLiteral(
    "This application failed to start because no Qt platform plugin could be initialized. Reinstalling "
    "the application may fix this problem.\n\nAvailable platform plugins are: wayland-egl, minimal, "
    "linuxfb, offscreen, xcb, eglfs, vnc, vkkhrdisplay, minimalegl, wayland.\n");
const QString kUnknown = QStringLiteral(R"(Could not find the Qt platform plugin "bogus" in "")");
// The trailing space stays because the display name that would follow it is empty, which sets this
// line apart from kDeadX.
const QString kNoX = QStringLiteral("could not connect to display ");
const QString kDeadX = QStringLiteral("could not connect to display :99");
const QString kXNotLoaded =
    QStringLiteral(R"(Could not load the Qt platform plugin "xcb" in "" even though it was found.)");
// This line gives the system's error but no socket name, so a display name in an expected text has
// to come from the facts instead.
const QString kNoWayland = QStringLiteral("Failed to create wl_display (No such file or directory)");
const QString kWaylandNotLoaded =
    QStringLiteral(R"(Could not load the Qt platform plugin "wayland" in "" even though it was found.)");
// The same ten names as in kNoPlatform, but sorted and without the final full stop. The live test
// below expects this list too, so it depends on the platform plugins installed.
const QString kAvailable = QStringLiteral(
    "eglfs, linuxfb, minimal, minimalegl, offscreen, vkkhrdisplay, vnc, wayland, wayland-egl, xcb");

}  // namespace

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)

TEST(QtStartWarnings, NameWhyNoPlatformStarted) {
    constexpr unsigned long long kMiB = 1024 * 1024;
    // A row gives the warnings in the order Qt wrote them and the facts known besides: first a
    // Wayland display name, then a memory limit in bytes. Empty facts add nothing to the expected
    // text.
    struct Case {
        const char* name;
        QStringList warnings;
        QtStartFacts facts;
        QString expected;
    };
    // The rows also fix which cause wins: an unknown plugin outranks a dead display, and a named
    // display replaces the advice to set a variable. In the memory row the limit of 68 * 1024 *
    // 1024 = 71303168 bytes must come out as 68 MiB, and the plugin named is xcb, from the line
    // that says it was not loaded, not the linuxfb file that failed to map.
    const Case cases[] = {
        {"unknown platform",
         {kUnknown},
         {},
         QStringLiteral("unknown platform plugin 'bogus' (available: %1)").arg(kAvailable)},
        {"unknown platform before a dead display",
         {kUnknown, kDeadX, kXNotLoaded},
         {},
         QStringLiteral("unknown platform plugin 'bogus' (available: %1)").arg(kAvailable)},
        {"dead X display", {kDeadX, kXNotLoaded}, {}, QStringLiteral("cannot open display :99")},
        {"X platform, no display",
         {kNoX, kXNotLoaded},
         {},
         QStringLiteral("cannot open a display: set DISPLAY")},
        {"Wayland platform, no socket",
         {kNoWayland, kWaylandNotLoaded},
         {},
         QStringLiteral("cannot open a display: set WAYLAND_DISPLAY")},
        {"Wayland session, neither display set",
         {kNoWayland, kWaylandNotLoaded, kNoX, kXNotLoaded},
         {},
         QStringLiteral("cannot open a display: set WAYLAND_DISPLAY or DISPLAY")},
        {"Wayland session without its socket",
         {kNoWayland, kWaylandNotLoaded, kNoX, kXNotLoaded},
         {QStringLiteral("wayland-tarvo-none"), {}},
         QStringLiteral("cannot open display wayland-tarvo-none")},
        {"plugins that do not map under a memory limit",
         {QStringLiteral("/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqlinuxfb.so: failed to map to "
                         "memory: Cannot allocate memory"),
          kXNotLoaded},
         {{}, 68 * kMiB},
         QStringLiteral("cannot load the platform plugin 'xcb' (memory is limited to 68 MiB)")},
        {"no warning at all",
         {},
         {},
         QStringLiteral("cannot open a display: set DISPLAY or WAYLAND_DISPLAY")},
    };
    // kNoPlatform is the fatal message throughout, so the list of plugins must be taken from it
    // and sorted. A row that fails does not stop those after it.
    for (const Case& c : cases)
        EXPECT_EQ(PlatformFailure(c.warnings, kNoPlatform, c.facts), c.expected) << c.name;
    // With no warnings, kNoPlatform gives the general advice on displays, while any other fatal
    // text must come through itself, cut at its first line break.
    EXPECT_EQ(PlatformFailure({}, QStringLiteral("QXcbConnection: no screen\nmore"), {}),
              QStringLiteral("QXcbConnection: no screen"))
        << "another fatal message gives its first line";
}

TEST(QtStartWarnings, NameAThreadThatDidNotStart) {
    const QString failure =
        QStringLiteral("QThread::start: Thread creation error (Resource temporarily unavailable)");
    // The reason is lifted out of the parentheses, and 78 * 1024 * 1024 bytes are told as 78 MiB.
    EXPECT_EQ(ThreadFailure(failure, {{}, 78ULL * 1024 * 1024}),
              QStringLiteral(
                  "cannot start a thread: Resource temporarily unavailable (memory is limited to 78 MiB)"));
    // A limit of zero counts as none, so the part about memory is left out.
    EXPECT_EQ(ThreadFailure(failure, {}),
              QStringLiteral("cannot start a thread: Resource temporarily unavailable"));
    // An unrelated warning must give a result that tests false, not an empty or general text.
    EXPECT_FALSE(ThreadFailure(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"), {}));
}

#endif

// Qt's own lines when no platform starts, from a program that only makes
// a QGuiApplication: as long as Qt's fatal message does not name the
// cause, the program reads it from the warnings; once it does, the
// reading may go.
TEST(QtStartWarnings, TellWhenTheReadingMayGo) {
    struct Case {
        const char* name;
        QStringList environment;
        QString cause;  // what a message that says why must name
        QString expected;
    };
    const Case cases[] = {
        {"unknown platform",
         {QStringLiteral("QT_QPA_PLATFORM=bogus")},
         QStringLiteral("bogus"),
         QStringLiteral("unknown platform plugin 'bogus' (available: %1)").arg(kAvailable)},
        {"X platform, no display",
         {QStringLiteral("QT_QPA_PLATFORM=xcb")},
         QStringLiteral("DISPLAY"),
         QStringLiteral("cannot open a display: set DISPLAY")},
    };
    for (const Case& c : cases) {
        QProcess lines;
        // This replaces the inherited environment, so the xcb row finds no DISPLAY even when the
        // tests run inside a desktop session.
        lines.setEnvironment(c.environment);
        lines.start(QStringLiteral(TARVO_QT_START_LINES), {});
        // False on a failed start as well as after 20 seconds. The assertion leaves the whole
        // test, so later rows are not run.
        ASSERT_TRUE(lines.waitForFinished(20000)) << c.name;
        QStringList warnings;
        QString fatal;
        // Breaks inside a message arrive escaped, so each real line break ends one message.
        // Skipping empty parts drops the piece after the last one.
        const QStringList written =
            QString::fromUtf8(lines.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        for (const QString& line : written) {
            // Cuts off the type up to the first space and keeps the rest with its spaces, then
            // restores the message's own breaks, which the first-line checks below rely on.
            const QString text = line.section(u' ', 1).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
            // Only one fatal line can come, as the program exits on writing it. The other types,
            // "info" included, are kept together as warnings in their order.
            if (line.startsWith(QStringLiteral("fatal ")))
                fatal = text;
            else
                warnings.append(text);
        }
        ASSERT_FALSE(fatal.isEmpty()) << c.name << ": the platform started";
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
        EXPECT_EQ(PlatformFailure(warnings, fatal, {}), c.expected)
            << c.name << ": Qt's lines are no longer those read";
        // Only the first line counts as naming the cause. In the recorded 6.4.2 message it holds
        // neither "bogus" nor "DISPLAY", so this check passes there.
        EXPECT_FALSE(fatal.section(u'\n', 0, 0).contains(c.cause))
            << c.name << ": Qt's fatal message names the cause itself; the reading of its warnings may go";
#else
        // From 6.5 on the check is reversed and PlatformFailure is not called: the test passes
        // only while Qt's first line names the cause.
        EXPECT_TRUE(fatal.section(u'\n', 0, 0).contains(c.cause))
            << c.name << ": Qt " QT_VERSION_STR " still names the cause only in its warnings ("
            << warnings.join(u'|').toStdString()
            << "): the reading is still needed; check it on these lines and widen its version guard";
#endif
    }
}

// A core application serves QProcess without needing a platform itself. It keeps a reference to
// argc, so it stays in step when GoogleTest removes its own flags.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
