// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Fontconfig 2.14 parses every template of its conf.avail folder at each
// start only to collect their descriptions, which no window shows: 21 M of
// the 24 M instructions fontconfig costs the start. The program loads the
// same configuration itself before Qt asks for one: fonts.conf as
// FONTCONFIG_FILE and FONTCONFIG_PATH name it, with whatever it includes
// (conf.d and its links, the user's ~/.config/fontconfig).

// Whether fontconfig of this version (FcGetVersion's number) reads its
// templates at start, and so whether loading the configuration here pays.
bool FontConfigurationLoadPays(int fontconfigVersion);

// Makes that configuration fontconfig's current one, so that Qt's first
// FcInit finds it in place; false, leaving fontconfig as it was for Qt to
// start its own way, when the version does not pay, when FC_DEBUG asks
// for fontconfig's own start, or on any failure. Call it after the checks
// of the font configuration, before the application is made.
bool LoadFontConfiguration();
