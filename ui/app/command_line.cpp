// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app/command_line.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "ui/app/version_text.h"

namespace {

// What Qt 6.4 reads from the command line: QGuiApplication, QApplication
// and the X platform. Qt takes each with one dash or two.
constexpr std::array<std::string_view, 16> kQtOptionsWithValue = {
    "-platform",    "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry",
    "-qwindowicon", "-qwindowtitle",       "-session",       "-style",  "-stylesheet",
    "-display",     "-geometry",           "-title",         "-icon",   "-name",
    "-visual",
};
// These stand alone: the argument after one is read as an option of its own.
constexpr std::array<std::string_view, 5> kQtFlags = {
    "-reverse", "-testability", "-widgetcount", "-dograb", "-nograb",
};
// Matched as prefixes, the value being in the same argument: "-style=fusion" passes, but
// "-platform=xcb" fits no table and is an unknown option.
constexpr std::array<std::string_view, 3> kQtOptionsWithJoinedValue = {
    "-style=",
    "-stylesheet=",
    "-qmljsdebugger=",
};

// Differs from the 1 that Answer() returns for failed output, so a caller can tell the two apart.
constexpr int kUsageError = 2;

template <std::size_t N>
bool IsOneOf(std::string_view option, const std::array<std::string_view, N>& options) {
    return std::find(options.begin(), options.end(), option) != options.end();
}

bool IsJoinedQtOption(std::string_view option) {
    return std::any_of(kQtOptionsWithJoinedValue.begin(), kQtOptionsWithJoinedValue.end(),
                       [option](std::string_view prefix) { return option.starts_with(prefix); });
}

// Standard output may be a closed pipe or a full disk: then the answer
// was not given, and the status says so.
int Answer(const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stdout);
    // Output is buffered, so a failed write may show only at the flush; ferror() catches one that
    // failed before it.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

int Mistake(const QString& program, const QString& what) {
    // Held in a variable because its bytes are used twice in the call below.
    const QByteArray name = program.toLocal8Bit();
    std::fprintf(stderr, "%s: %s. Try '%s --help'.\n", name.constData(), what.toLocal8Bit().constData(),
                 name.constData());
    return kUsageError;
}

QString Usage(const QString& program) {
    return QStringLiteral(
               "Usage: %1 [OPTION]...\n"
               "Play a card game against the computer in a table window.\n"
               "\n"
               "  -h, --help          show this help and exit\n"
               "      --version       show the version and exit\n"
               "\n"
               "Qt's own options work too, among them:\n"
               "  -platform NAME      the display system: xcb, wayland, offscreen, ...\n"
               "  -display DISPLAY    the X display to open\n"
               "  -style STYLE        the look of the buttons and menus\n")
        .arg(program);
}

}  // namespace

// Goes from left to right and stops at the first answer or mistake: "--help --bad" prints the
// help, "--bad --help" reports the unknown option. A value is skipped unread, so in "-title
// --help" the second word is the title and the game starts.
std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
    const QString program = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const QString shown = QString::fromLocal8Bit(argv[i]);
        if (argument == "--help" || argument == "-h") return Answer(Usage(program));
        // Both places are filled in one arg() call, so a "%2" within the program's name is left as
        // it is.
        if (argument == "--version") return Answer(QStringLiteral("%1 %2\n").arg(program, VersionText()));
        // The game takes no operands, also after the "--" that ends the options.
        if (argument == "--") {
            // A "--" at the very end is accepted and the game starts; anything after it is a
            // mistake, even "--help".
            if (++i == argc) break;
            return Mistake(program,
                           QStringLiteral("unexpected argument '%1'").arg(QString::fromLocal8Bit(argv[i])));
        }
        if (!argument.starts_with('-') || argument == "-")
            return Mistake(program, QStringLiteral("unexpected argument '%1'").arg(shown));
        // Drops one of two dashes, so "--platform" is found as "-platform" in the tables; the
        // messages still show what was typed.
        const std::string_view option = argument.starts_with("--") ? argument.substr(1) : argument;
        if (IsOneOf(option, kQtOptionsWithValue)) {
            // The step past the value is taken here, so the loop never judges the value as an
            // option.
            if (++i == argc) return Mistake(program, QStringLiteral("option '%1' needs a value").arg(shown));
        } else if (!IsOneOf(option, kQtFlags) && !IsJoinedQtOption(option)) {
            return Mistake(program, QStringLiteral("unknown option '%1'").arg(shown));
        }
    }
    return std::nullopt;
}

// Skips values just as AnswerCommandLine does, so both agree on which words are options: "-title
// -platform" names no platform. Each find replaces the one before, so "-platform xcb --platform
// offscreen" gives "offscreen".
QByteArray PlatformArgument(int argc, char* argv[]) {
    QByteArray platform;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const std::string_view option = argument.starts_with("--") ? argument.substr(1) : argument;
        // Past the value, which may look like an option itself.
        if (IsOneOf(option, kQtOptionsWithValue) && ++i < argc && option == "-platform") platform = argv[i];
    }
    return platform;
}
