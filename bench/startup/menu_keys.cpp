// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/startup/menu_keys.h"

#include <xcb/xtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::uint32_t kAltL = 0xffe9;  // XK_Alt_L; Latin letters are their own keysyms

}  // namespace

// Keycode uses m_connection, so that member must stay declared before m_alt.
MenuKeys::MenuKeys(xcb_connection_t* connection) : m_connection(connection), m_alt(Keycode(kAltL)) {}

xcb_keycode_t MenuKeys::Keycode(std::uint32_t keysym) const {
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, count), nullptr);
    xcb_keycode_t found = 0;
    if (mapping) {
        const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
        for (int k = 0; k < count && !found; ++k) {
            // Compares only the first keysym of each key, the unshifted one, so letters must be
            // given in lower case. With 7 keysyms per keycode and a min_keycode of 8, a match at k
            // = 30 is found at index 210 and gives keycode 38.
            if (keysyms[k * mapping->keysyms_per_keycode] == keysym) found = setup->min_keycode + k;
        }
        std::free(mapping);
    }
    // 0 can stand for "not found" because X keycodes start at 8.
    if (!found) {
        std::fprintf(stderr, "startup_bench: the X keyboard has no key for keysym 0x%x\n", keysym);
        std::exit(2);
    }
    return found;
}

void MenuKeys::Press(xcb_keycode_t key, bool down) {
    xcb_test_fake_input(m_connection, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, XCB_NONE,
                        0, 0, 0);
}

void MenuKeys::AltLetter(char letter) {
    // Looked up before Alt goes down: Keycode may end the program, which would leave Alt held on
    // the server's keyboard.
    const xcb_keycode_t key = Keycode(static_cast<std::uint32_t>(letter));
    Press(m_alt, true);
    Press(key, true);
    Press(key, false);
    Press(m_alt, false);
    // The four requests may still wait in xcb's buffer; the flush sends them in the order made.
    xcb_flush(m_connection);
}

void MenuKeys::Letter(char letter) {
    const xcb_keycode_t key = Keycode(static_cast<std::uint32_t>(letter));
    Press(key, true);
    Press(key, false);
    xcb_flush(m_connection);
}
