// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// This process's resident memory, in KiB.
long ResidentKiB();

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer holds freed memory back on purpose; resident size says
// nothing about leaks there, and the sanitizer reports them itself.
constexpr bool kResidentMemoryTells = false;
#else
constexpr bool kResidentMemoryTells = true;
#endif
