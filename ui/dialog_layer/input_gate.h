// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The one check that every way into a dialog's commands passes, whether
// the input comes from the mouse, the keys or a screen reader: the rules
// count on a disabled control never clicking and on nothing acting behind
// a modal box.

#include <functional>

class QWidget;

// Whether a click on control would reach its window now: the control is
// shown and enabled, and no modal window that blocks its window is open
// (one blocks its owners, or every window when modal to the application;
// never itself, nor a window it owns).
bool TakesInput(const QWidget* control);

// A press from outside the mouse and the keys, such as a screen reader's
// press action. It is decided now by TakesInput; a press taken clicks on
// the next turn of the event loop, so that its caller has the answer before
// any box the click opens. The click passes the check again on its way in.
// Returns whether the press was taken.
bool PressSoon(QWidget* control, std::function<void()> click);
