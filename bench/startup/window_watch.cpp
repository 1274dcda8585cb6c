// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/startup/window_watch.h"

#include <poll.h>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "startup_bench: %s\n", what);
    std::exit(2);
}

}  // namespace

WindowWatch::WindowWatch() {
    int screenNumber = 0;
    m_connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns a connection object even when it fails, so the error has to be asked
    // for.
    if (xcb_connection_has_error(m_connection)) Fail("cannot open the X display");
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    // The display string may name a screen other than the first; its root is the one to watch.
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    m_root = screens.data->root;

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
    if (!damage || !damage->present) Fail("the X display has no DAMAGE extension");
    // The server assigns extension event numbers at run time, so Handle compares against this
    // base.
    m_damageEvent = damage->first_event;
    xcb_damage_query_version_reply_t* version = xcb_damage_query_version_reply(
        m_connection,
        xcb_damage_query_version(m_connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr);
    if (!version) Fail("the X display's DAMAGE extension does not answer");
    std::free(version);

    // Creation and mapping of every top-level window.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_connection);
}

WindowWatch::~WindowWatch() {
    xcb_disconnect(m_connection);
}

void WindowWatch::Reset() {
    xcb_flush(m_connection);
    // Events left over from the program before would otherwise pass for windows of the next one.
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
        std::free(event);
    m_tracked.clear();
    m_mapped.clear();
    m_mappedAt.reset();
    m_lastMapped = 0;
    m_damaged.clear();
    m_popupsMapped.clear();
    m_popupsUnmapped.clear();
}

// A damage object per window, made as soon as the window exists, so that
// it is in place before the window's first drawing.
void WindowWatch::Track(xcb_window_t window) {
    // A window comes here on its creation and again on its map; the second call must not make a
    // second damage object, which would report each drawing twice.
    if (m_tracked.count(window)) return;
    const xcb_damage_damage_t damage = xcb_generate_id(m_connection);
    m_tracked[window] = damage;
    // At this level the server reports once when the damage goes from empty to non-empty, then
    // stays silent until Handle subtracts it.
    xcb_damage_create(m_connection, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_flush(m_connection);
}

void WindowWatch::Handle(xcb_generic_event_t* event, std::optional<FirstFrame>& seen) {
    // The top bit only marks events sent by another client, so it is masked off before comparing.
    const std::uint8_t type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
        auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
        if (created->parent == m_root) Track(created->window);
    } else if (type == XCB_MAP_NOTIFY) {
        auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
        if (mapped->event != m_root) return;
        // Popups go to a queue of their own and leave m_mappedAt and m_lastMapped alone, so a menu
        // is never taken for the program's window.
        if (mapped->override_redirect) {
            m_popupsMapped.push_back(mapped->window);
            return;
        }
        Track(mapped->window);
        m_mapped.insert(mapped->window);
        m_lastMapped = mapped->window;
        // Only the first map since Reset sets the time, while m_lastMapped follows each later
        // window.
        if (!m_mappedAt) m_mappedAt = Clock::now();
    } else if (type == XCB_UNMAP_NOTIFY) {
        auto* unmapped = reinterpret_cast<xcb_unmap_notify_event_t*>(event);
        // A window missing from m_mapped is taken for a popup, since ordinary windows were entered
        // there when mapped.
        if (unmapped->event == m_root && !m_mapped.count(unmapped->window))
            m_popupsUnmapped.push_back(unmapped->window);
    } else if (type == m_damageEvent + XCB_DAMAGE_NOTIFY) {
        auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
        // Damage to a popup or to a window not yet mapped does not count as a first frame.
        if (!seen && m_mappedAt && m_mapped.count(damage->drawable))
            seen = FirstFrame{*m_mappedAt, Clock::now()};
        // Counted for each reported window, popups included, whichever wait is running, so that a
        // later WaitForDamage still finds it.
        ++m_damaged[damage->drawable];
        // Empty again, so that the next drawing is reported too.
        xcb_damage_subtract(m_connection, damage->damage, XCB_NONE, XCB_NONE);
    }
}

// Checks done() before taking each event, so events after the deciding one stay queued for the
// next wait. The queue is emptied before poll because events xcb has already read no longer make
// the descriptor readable.
template <typename Done>
bool WindowWatch::WaitUntil(Done done, Clock::time_point deadline, std::optional<FirstFrame>& seen) {
    const int fd = xcb_get_file_descriptor(m_connection);
    xcb_flush(m_connection);
    for (;;) {
        while (!done()) {
            xcb_generic_event_t* event = xcb_poll_for_event(m_connection);
            if (!event) break;
            Handle(event, seen);
            std::free(event);
        }
        if (done()) return true;
        if (xcb_connection_has_error(m_connection)) Fail("lost the X display");
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // The cast drops fractions, so 0.6 ms left counts as 0 and the wait ends.
        if (left <= 0) return false;
        pollfd ready{fd, POLLIN, 0};
        // The result does not matter: after data, a timeout or a signal, the loop looks at the
        // queue and the deadline again.
        poll(&ready, 1, static_cast<int>(left));
    }
}

std::optional<WindowWatch::FirstFrame> WindowWatch::Wait(Clock::time_point deadline) {
    std::optional<FirstFrame> seen;
    WaitUntil([&] { return seen.has_value(); }, deadline, seen);
    return seen;
}

xcb_window_t WindowWatch::WaitForPopup(bool mapped, Clock::time_point deadline) {
    // Handle needs somewhere to put a first frame; this wait does not use it.
    std::optional<FirstFrame> seen;
    std::deque<xcb_window_t>& popups = mapped ? m_popupsMapped : m_popupsUnmapped;
    // A popup queued during an earlier wait satisfies this one at once, oldest first. 0 is free to
    // mean none, as it is no window's id.
    if (!WaitUntil([&] { return !popups.empty(); }, deadline, seen)) return 0;
    const xcb_window_t popup = popups.front();
    popups.pop_front();
    return popup;
}

std::string WindowWatch::MappedSize() const {
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, m_lastMapped), nullptr);
    // A window that no longer exists yields an error instead of a reply, hence the null.
    if (!geometry) return {};
    const std::string size = std::to_string(geometry->width) + "x" + std::to_string(geometry->height);
    std::free(geometry);
    return size;
}

bool WindowWatch::WaitForDamage(xcb_window_t window, Clock::time_point deadline) {
    std::optional<FirstFrame> seen;
    // Handle may add other windows to the map during the wait; std::map keeps this reference
    // valid. An unseen window starts at 0.
    int& count = m_damaged[window];
    if (!WaitUntil([&] { return count > 0; }, deadline, seen)) return false;
    // Uses up one report per call: a count of 3 becomes 2, and the next call returns at once.
    --count;
    return true;
}
