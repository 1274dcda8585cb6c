// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app/start_up_display.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <cmath>
#include <optional>

#include <sys/stat.h>

namespace {

// From a tenth of the usual size to ten times it.
constexpr double kSmallestScale = 0.1;
constexpr double kLargestScale = 10;
constexpr int kLargestFontDpi = 960;

// The command line's platform wins; QT_QPA_PLATFORM is read only when that is empty. The name is
// sought anywhere in the text, so a list such as "wayland;xcb" counts too.
bool MayTryX(const QByteArray& platformArgument) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return false;
    const QByteArray platforms = platformArgument.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : platformArgument;
    return platforms.isEmpty() || platforms.contains("xcb");
}

// A factor as Qt reads it; nullopt when Qt reads no number there.
std::optional<double> Factor(const QByteArray& text) {
    bool number = false;
    const double factor = text.trimmed().toDouble(&number);
    return number ? std::optional(factor) : std::nullopt;
}

bool Showable(double factor) {
    return std::isfinite(factor) && factor >= kSmallestScale && factor <= kLargestScale;
}

QString ScaleRefused(const char* variable, const QByteArray& value) {
    return QStringLiteral("%1=%2 is outside the scales a screen can show, %3 to %4")
        .arg(QString::fromLatin1(variable), QString::fromLocal8Bit(value))
        .arg(kSmallestScale)
        .arg(kLargestScale);
}

}  // namespace

QString XAuthorityProblem(const QByteArray& platformArgument) {
    if (!MayTryX(platformArgument)) return {};
    QByteArray path = qgetenv("XAUTHORITY");
    const bool named = !path.isEmpty();
    if (!named) {
        // With neither variable set there is no path to check.
        if (qEnvironmentVariableIsEmpty("HOME")) return {};
        path = qgetenv("HOME") + "/.Xauthority";
    }
    struct stat file {};
    // stat follows links, so a link to a device or FIFO is judged by its target. A missing file or
    // a folder passes, since neither can hold a reader for ever.
    if (stat(path.constData(), &file) != 0 || S_ISREG(file.st_mode) || S_ISDIR(file.st_mode)) return {};
    return QStringLiteral("the X authority file %1%2 is not a file")
        .arg(QString::fromLocal8Bit(path), named ? QStringLiteral(" (XAUTHORITY)") : QString());
}

QString ScaleProblem() {
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    // Unset reads as empty text, which is no number, and so passes.
    if (const std::optional<double> read = Factor(factor); read && !Showable(*read))
        return ScaleRefused("QT_SCALE_FACTOR", factor);
    // "2;1.5", or by screen name "HDMI-1=2;DP-1=1.5".
    const QByteArray screens = qgetenv("QT_SCREEN_SCALE_FACTORS");
    for (const QByteArray& entry : screens.split(';')) {
        // Without '=' lastIndexOf gives -1, so mid(0) keeps the whole entry; "HDMI-1=2" gives
        // mid(7), "2".
        const std::optional<double> read = Factor(entry.mid(entry.lastIndexOf('=') + 1));
        if (read && !Showable(*read)) return ScaleRefused("QT_SCREEN_SCALE_FACTORS", screens);
    }
    bool number = false;
    const int dpi = qEnvironmentVariableIntValue("QT_FONT_DPI", &number);
    // number stays false when the variable is unset or no integer; 960 itself still passes.
    if (number && dpi > kLargestFontDpi)
        return QStringLiteral("QT_FONT_DPI=%1 is more than a screen can show, at most %2")
            .arg(dpi)
            .arg(kLargestFontDpi);
    return {};
}
