// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Watches the X display as a desktop sees it: the top-level windows that
// are mapped, and the first damage to one, which is the moment its first
// frame reaches the screen, whatever the program says of itself.

#include <xcb/xcb.h>

#include <chrono>
#include <optional>
#include <set>

using Clock = std::chrono::steady_clock;

class WindowWatch {
public:
    // On $DISPLAY; ends the program with a message when there is no display
    // or it lacks the DAMAGE extension.
    WindowWatch();
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    struct FirstFrame {
        Clock::time_point mapped;
        Clock::time_point damaged;
    };
    // Forgets the windows seen so far; call it before starting a program.
    void Reset();
    // The map and the first damage of the next top-level window; none when
    // the deadline passes first.
    std::optional<FirstFrame> Wait(Clock::time_point deadline);

private:
    void Track(xcb_window_t window);
    void Handle(xcb_generic_event_t* event, std::optional<FirstFrame>& seen);

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    std::uint8_t m_damageEvent = 0;
    std::set<xcb_window_t> m_tracked;
    std::set<xcb_window_t> m_mapped;
    std::optional<Clock::time_point> m_mappedAt;
};
