// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app/start_up_qt_warnings.h"

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)

namespace {

// A limit on the address space is the likely reason for what follows it.
QString MemoryLimitNote(const QtStartFacts& facts) {
    if (!facts.memoryLimit) return {};
    return QStringLiteral(" (memory is limited to %1 MiB)").arg(*facts.memoryLimit / (1024 * 1024));
}

// The name in quotes in "... plugin \"xcb\" in ...".
QString Quoted(const QString& text) {
    const qsizetype start = text.indexOf(u'"') + 1;
    const qsizetype end = text.indexOf(u'"', start);
    return start > 0 && end > start ? text.mid(start, end - start) : QString();
}

// The variable that names the display a platform opens.
QString DisplayVariable(const QString& platform) {
    return platform.startsWith(QStringLiteral("wayland")) ? QStringLiteral("WAYLAND_DISPLAY")
                                                          : QStringLiteral("DISPLAY");
}

}  // namespace

// For each platform tried: which display did not open (the X and Wayland
// ones), then that its plugin did not load, or that no plugin of that
// name was found; the fatal message lists the plugins there are. Each
// failure names only the platforms tried.
QString PlatformFailure(const QStringList& warnings, const QString& fatal, const QtStartFacts& facts) {
    if (!fatal.startsWith(QStringLiteral("This application failed to start because no Qt platform plugin")))
        return fatal.section(u'\n', 0, 0);
    QString unknown;
    QString unreachable;
    QString notLoaded;
    QStringList unset;               // the variables of the platforms that found no display named
    std::optional<QString> display;  // the display the platform being tried did not open
    for (const QString& text : warnings) {
        if (text.startsWith(QStringLiteral("could not connect to display"))) {
            display = text.section(u' ', 5).trimmed();
        } else if (text.startsWith(QStringLiteral("Failed to create wl_display"))) {
            display = facts.waylandDisplay;
        } else if (text.startsWith(QStringLiteral("Could not find the Qt platform plugin"))) {
            if (unknown.isEmpty()) unknown = Quoted(text);
            display.reset();
        } else if (text.startsWith(QStringLiteral("Could not load the Qt platform plugin"))) {
            const QString platform = Quoted(text);
            if (!display) {
                if (notLoaded.isEmpty()) notLoaded = platform;
            } else if (!display->isEmpty()) {
                if (unreachable.isEmpty()) unreachable = *display;
            } else if (!unset.contains(DisplayVariable(platform))) {
                unset.append(DisplayVariable(platform));
            }
            display.reset();
        }
    }
    if (!unknown.isEmpty()) {
        const QString listed = QStringLiteral("Available platform plugins are: ");
        const qsizetype at = fatal.indexOf(listed);
        if (at < 0) return QStringLiteral("unknown platform plugin '%1'").arg(unknown);
        QStringList available =
            fatal.mid(at + listed.size()).section(u'\n', 0, 0).split(QStringLiteral(", "));
        if (!available.isEmpty() && available.last().endsWith(u'.')) available.last().chop(1);
        available.sort();
        return QStringLiteral("unknown platform plugin '%1' (available: %2)")
            .arg(unknown, available.join(QStringLiteral(", ")));
    }
    if (!unreachable.isEmpty()) return QStringLiteral("cannot open display %1").arg(unreachable);
    if (!unset.isEmpty())
        return QStringLiteral("cannot open a display: set %1").arg(unset.join(QStringLiteral(" or ")));
    if (!notLoaded.isEmpty())
        return QStringLiteral("cannot load the platform plugin '%1'%2")
            .arg(notLoaded, MemoryLimitNote(facts));
    return QStringLiteral("cannot open a display: set DISPLAY or WAYLAND_DISPLAY");
}

// The reader of the window system's events, or the D-Bus connection,
// whose first call then waits for ever for that thread to answer.
std::optional<QString> ThreadFailure(const QString& warning, const QtStartFacts& facts) {
    const QString failure = QStringLiteral("QThread::start: Thread creation error");
    if (!warning.startsWith(failure)) return std::nullopt;
    QString reason = warning.mid(failure.size()).trimmed();
    if (reason.startsWith(u'(') && reason.endsWith(u')')) reason = reason.mid(1, reason.size() - 2);
    return QStringLiteral("cannot start a thread: %1%2").arg(reason, MemoryLimitNote(facts));
}

#endif
