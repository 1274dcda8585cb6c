// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/qt/window_system.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <xcb/xtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// X's names of the keys the tests type; Latin letters are their own.
std::uint32_t Keysym(Qt::Key key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'a' + (key - Qt::Key_A);
    switch (key) {
    case Qt::Key_Escape:
        return 0xff1b;
    case Qt::Key_Return:
        return 0xff0d;
    case Qt::Key_Tab:
        return 0xff09;
    case Qt::Key_Space:
        return 0x20;
    case Qt::Key_F1:
        return 0xffbe;
    case Qt::Key_Alt:
        return 0xffe9;  // the left one
    default:
        return 0;
    }
}

xcb_keycode_t Keycode(xcb_connection_t* x, std::uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(x);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* mapping =
        xcb_get_keyboard_mapping_reply(x, xcb_get_keyboard_mapping(x, setup->min_keycode, count), nullptr);
    xcb_keycode_t found = 0;
    if (mapping) {
        const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
        for (int k = 0; k < count && !found; ++k) {
            if (keysyms[k * mapping->keysyms_per_keycode] == keysym)
                found = static_cast<xcb_keycode_t>(setup->min_keycode + k);
        }
        std::free(mapping);
    }
    if (!found) qFatal("the X keyboard has no key for keysym 0x%x", keysym);
    return found;
}

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// A round trip: the server has handled every request sent before it.
void RoundTrip(xcb_connection_t* x) {
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
}

// The shown window that has the keys; the fallback when none has.
QWindow* KeysWindow(QWidget* fallback) {
    QWindow* focus = QGuiApplication::focusWindow();
    return focus && focus->isVisible() ? focus : fallback->windowHandle();
}

}  // namespace

WindowSystem::WindowSystem(QWidget* fallback) : m_fallback(fallback) {
    if (QGuiApplication::platformName() != u"xcb") return;
    m_qt = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    m_x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_x)) qFatal("cannot open the X display for XTEST");
}

WindowSystem::~WindowSystem() {
    if (m_x) xcb_disconnect(m_x);
}

void WindowSystem::Press(Qt::Key key, bool down) {
    xcb_test_fake_input(m_x, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, Keycode(m_x, Keysym(key)),
                        XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

// What Qt asked of the server before (a focus, a grab let go) is done
// before the key, and the key is on its way to Qt after.
void WindowSystem::Sent() {
    RoundTrip(m_x);
}

void WindowSystem::Type(Qt::Key key) {
    if (!m_x) {
        QTest::keyClick(KeysWindow(m_fallback), key);
        return;
    }
    RoundTrip(m_qt);
    Press(key, true);
    Press(key, false);
    Sent();
}

void WindowSystem::TypeWithAlt(Qt::Key key) {
    if (!m_x) {
        QWindow* window = KeysWindow(m_fallback);
        QTest::keyPress(window, Qt::Key_Alt);
        QTest::keyClick(window, key, Qt::AltModifier);
        QTest::keyRelease(window, Qt::Key_Alt, Qt::AltModifier);
        return;
    }
    RoundTrip(m_qt);
    Press(Qt::Key_Alt, true);
    Press(key, true);
    Press(key, false);
    Press(Qt::Key_Alt, false);
    Sent();
}

void WindowSystem::PressCloseBox(QWidget* window) {
    if (!m_x) {
        window->windowHandle()->close();
        return;
    }
    // What a window manager sends when its close box is clicked.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window->window()->winId());
    event.type = Atom(m_x, "WM_PROTOCOLS");
    event.data.data32[0] = Atom(m_x, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    RoundTrip(m_qt);
    xcb_send_event(m_x, 0, event.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    Sent();
}

void WindowSystem::Click(QWidget* control, QPoint point) {
    if (!m_x) {
        QWidget* window = control->window();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control->mapTo(window, point));
        return;
    }
    // The screen lies at the server's origin: its pixels are Qt's times the ratio.
    const QPoint at = control->mapToGlobal(point) * control->devicePixelRatioF();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data->root;
    RoundTrip(m_qt);
    xcb_test_fake_input(m_x, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, static_cast<std::int16_t>(at.x()),
                        static_cast<std::int16_t>(at.y()), 0);
    xcb_test_fake_input(m_x, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(m_x, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    Sent();
}
