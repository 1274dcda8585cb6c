// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app/version_text.h"

#include "res/version/version_info.h"

// Each arg call fills the lowest-numbered marker left, so the calls must stay in the order major,
// minor, patch, build.
QString VersionText() {
    const res::VersionNumber& version = res::kVersionInfo.fileVersion;
    return QStringLiteral("%1.%2.%3.%4")
        .arg(version.major)
        .arg(version.minor)
        .arg(version.patch)
        .arg(version.build);
}
