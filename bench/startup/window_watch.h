// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Watches the X display as a desktop sees it: the top-level windows that
// are mapped, and the first damage to one, which is the moment its first
// frame reaches the screen, whatever the program says of itself.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>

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
    // Waits for the next map or unmap of a popup (an override-redirect
    // window, as a menu is) since the last Reset; 0 at the deadline.
    xcb_window_t WaitForPopup(bool mapped, Clock::time_point deadline);
    // Waits for the next damage to the window since the last one; false
    // at the deadline.
    bool WaitForDamage(xcb_window_t window, Clock::time_point deadline);
    // The window mapped last, or 0.
    xcb_window_t Mapped() const { return m_lastMapped; }
    // Its size as "WxH", or "" when it is gone.
    std::string MappedSize() const;
    xcb_connection_t* Connection() const { return m_connection; }

private:
    void Track(xcb_window_t window);
    void Handle(xcb_generic_event_t* event, std::optional<FirstFrame>& seen);
    // Handles events until done() or the deadline; false at the deadline.
    template <typename Done>
    bool WaitUntil(Done done, Clock::time_point deadline, std::optional<FirstFrame>& seen);

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    std::uint8_t m_damageEvent = 0;
    std::map<xcb_window_t, xcb_damage_damage_t> m_tracked;
    std::map<xcb_window_t, int> m_damaged;
    std::set<xcb_window_t> m_mapped;
    std::optional<Clock::time_point> m_mappedAt;
    xcb_window_t m_lastMapped = 0;
    std::deque<xcb_window_t> m_popupsMapped;
    std::deque<xcb_window_t> m_popupsUnmapped;
};
