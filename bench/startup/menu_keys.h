// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Keys typed on the X server's own keyboard (XTEST), as a player types
// them: they pass the server, the focus and the menus' keyboard grabs.

#include <xcb/xcb.h>

#include <cstdint>

class MenuKeys {
public:
    explicit MenuKeys(xcb_connection_t* connection);

    // Alt with a letter, as a menu's mnemonic; then a letter alone.
    void AltLetter(char letter);
    void Letter(char letter);

private:
    xcb_keycode_t Keycode(std::uint32_t keysym) const;
    void Press(xcb_keycode_t key, bool down);

    xcb_connection_t* m_connection;
    xcb_keycode_t m_alt;
};
