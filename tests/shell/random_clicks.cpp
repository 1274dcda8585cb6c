// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the game running on an X server with no window manager as a
// player clicking at random would: through the server's own mouse and
// keyboard (XTEST), on the hand's places and the three buttons of the
// table, and Return on every box that opens, until the game ends and its
// window goes. Exits 0 then, 1 when the window is still there after the
// time given, or never showed.
// Usage: random_clicks SEED SECONDS

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "game/resource_ids.h"
#include "res/dialogs/table_dialog.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Window {
    xcb_window_t id;
    int x;
    int y;
    int width;
    int height;
};

struct Point {
    int x;
    int y;
};

// The top-level windows on show that a window manager would manage, boxes
// and dialogs among them; menus and tooltips are not.
std::vector<Window> ShownWindows(xcb_connection_t* x, xcb_window_t root) {
    std::vector<Window> shown;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr);
    if (!tree) return shown;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, children[i]), nullptr);
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(x, xcb_get_geometry(x, children[i]), nullptr);
        if (attributes && geometry && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
            !attributes->override_redirect)
            shown.push_back({children[i], geometry->x, geometry->y, geometry->width, geometry->height});
        std::free(attributes);
        std::free(geometry);
    }
    std::free(tree);
    return shown;
}

xcb_keycode_t ReturnKey(xcb_connection_t* x) {
    const xcb_setup_t* setup = xcb_get_setup(x);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* mapping =
        xcb_get_keyboard_mapping_reply(x, xcb_get_keyboard_mapping(x, setup->min_keycode, count), nullptr);
    xcb_keycode_t found = 0;
    if (mapping) {
        const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
        for (int k = 0; k < count && !found; ++k)
            if (keysyms[k * mapping->keysyms_per_keycode] == 0xff0d)
                found = xcb_keycode_t(setup->min_keycode + k);
        std::free(mapping);
    }
    return found;
}

void RoundTrip(xcb_connection_t* x) {
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
}

void Click(xcb_connection_t* x, xcb_window_t root, Point at) {
    xcb_test_fake_input(x, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, std::int16_t(at.x),
                        std::int16_t(at.y), 0);
    xcb_test_fake_input(x, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(x, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    RoundTrip(x);
}

void Type(xcb_connection_t* x, xcb_keycode_t key) {
    xcb_test_fake_input(x, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(x, XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    RoundTrip(x);
}

// The middle of each control the player clicks, in the table's client
// area at ratio 1, which lies below the menu bar: 1.5 x 1.625 pixels to a
// dialog unit.
std::vector<Point> Targets(const Window& table) {
    const int clientTop = table.height - (res::kTableDialog.height * 13 + 4) / 8;
    std::vector<int> ids(controls::kPlayerPlaces.begin(), controls::kPlayerPlaces.end());
    ids.insert(ids.end(), {controls::kOkButton, controls::kTakeButton, controls::kScrollButton});
    std::vector<Point> targets;
    for (const res::ControlTemplate& control : res::kTableDialog.controls) {
        for (const int id : ids)
            if (control.id == id)
                targets.push_back({table.x + (control.x * 2 + control.width) * 3 / 4,
                                   table.y + clientTop + (control.y * 2 + control.height) * 13 / 16});
    }
    return targets;
}

}  // namespace

namespace {

int Played(int argc, char* argv[], xcb_connection_t* x);

}  // namespace

int main(int argc, char* argv[]) {
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    const int status = xcb_connection_has_error(x) ? 1 : Played(argc, argv, x);
    xcb_disconnect(x);
    return status;
}

namespace {

int Played(int argc, char* argv[], xcb_connection_t* x) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: random_clicks SEED SECONDS\n");
        return 2;
    }
    std::mt19937 choices(static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)));
    const auto end = Clock::now() + std::chrono::seconds(std::atoi(argv[2]));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_keycode_t returnKey = ReturnKey(x);

    // The table is the first window to show, and the largest.
    std::optional<Window> table;
    while (!table && Clock::now() < end) {
        for (const Window& window : ShownWindows(x, root))
            if (!table || window.width * window.height > table->width * table->height) table = window;
        if (!table) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!table) return 1;
    // Its layout is done once its first frame is.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (const Window& window : ShownWindows(x, root))
        if (window.id == table->id) table = window;
    const std::vector<Point> targets = Targets(*table);

    int clicks = 0;
    while (Clock::now() < end) {
        const std::vector<Window> shown = ShownWindows(x, root);
        bool tableShown = false;
        const Window* box = nullptr;
        for (const Window& window : shown) {
            if (window.id == table->id)
                tableShown = true;
            else
                box = &window;
        }
        if (!tableShown) {
            std::printf("the game ended after %d clicks\n", clicks);
            return 0;
        }
        if (box) {
            // Clicked first, so that it has the keys.
            Click(x, root, {box->x + 4, box->y + 4});
            Type(x, returnKey);
        } else {
            Click(x, root, targets[choices() % targets.size()]);
            ++clicks;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::printf("the game still runs after %d clicks\n", clicks);
    return 1;
}

}  // namespace
