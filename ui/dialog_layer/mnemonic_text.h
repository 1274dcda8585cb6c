// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Texts that mark a mnemonic with &, a doubled && standing for one &.

#include <QString>

// The text as shown: each marker dropped, && kept as one &.
QString WithoutMnemonic(const QString& text);

// The key that the marked letter stands for, as a screen reader tells it
// ("Alt+N"); empty when no letter is marked.
QString MnemonicKey(const QString& text);
