// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Marks a text that the window shows in the player's language. The rules
// and the templates keep their English; the translation tools collect the
// text from where it stands, under context, and the window translates it
// under the same context when it shows it.
#define TRANSLATABLE(context, text) text
