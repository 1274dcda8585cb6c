// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/qt/shadow_game.h"

#include "game/resource_ids.h"

// Writes the view's pictures, texts and button states as "control=value " pairs in a fixed order,
// so that two snapshots can be compared as plain strings.
QString Shadow::Snapshot() const {
    using namespace controls;
    QString shown;
    // Relies on the place ids running without a gap from the first computer place to kDeckPlace.
    for (int control = kComputerPlaces.front(); control <= kDeckPlace; ++control)
        shown += QStringLiteral("%1=%2 ").arg(control).arg(m_view.NumberIn(control));
    // The trash picture is a constant here, not read from m_view.
    shown += QStringLiteral("%1=%2 ").arg(kTrashPicture).arg(pictures::kMarbledBack);
    for (int control : {kComputerCounter, kPlayerCounter, kDeckCounter, kTrashCounter, kHintLine})
        shown += QStringLiteral("%1=%2 ").arg(control).arg(QString::fromStdString(m_view.TextIn(control)));
    for (int control : {kScrollButton, kOkButton, kTakeButton})
        shown += QStringLiteral("%1=%2 ").arg(control).arg(m_view.IsEnabled(control) ? u"on" : u"off");
    return shown;
}
