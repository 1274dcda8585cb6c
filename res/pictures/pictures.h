// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Registers the compiled-in pictures (":/pictures/<number>.svg"). Resources of
// a static library are not registered by themselves: call this once before
// the first picture is loaded. Calling it again does no harm.
void InitPictures();
