// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include "ui/links/link_label.h"

// Stands in for the real opener while it lives, so no test ever starts a
// browser: records each target and answers outcome.
class FakeOpener {
public:
    explicit FakeOpener(LinkOutcome outcome);
    ~FakeOpener();
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    LinkOutcome outcome;
    QStringList targets;

private:
    CLinkLabel::Opener m_previous;
};
