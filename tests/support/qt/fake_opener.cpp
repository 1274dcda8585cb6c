// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/qt/fake_opener.h"

// Installs a recording opener in CLinkLabel and puts the former one back at the end, so nested
// fakes must end in reverse order.
FakeOpener::FakeOpener(LinkOutcome outcome)
    : outcome(outcome),
      m_previous(CLinkLabel::SetOpener(
          [this](const QString& target, QObject*, const std::function<void(LinkOutcome)>& done) {
              targets.append(target);
              // this-> picks the member over the parameter, so a test can change the answer
              // between links.
              done(this->outcome);
          })) {}

FakeOpener::~FakeOpener() {
    CLinkLabel::SetOpener(m_previous);
}
