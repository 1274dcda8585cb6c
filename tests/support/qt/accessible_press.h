// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAccessibleInterface;

// A screen reader's press: the press action of what it found, as AT-SPI's
// DoAction(0) calls it, called even where it is not offered now, so that
// what refuses it is tried too. False if it found nothing, or nothing with
// actions. What the press does may follow the call: Qt's own press of a
// push button clicks some 100 ms later, a picture place's once the call
// has returned.
[[nodiscard]] bool PressAccessible(QAccessibleInterface* accessible);
