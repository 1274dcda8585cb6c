// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A dialog window described as plain data, the way a resource script
// describes it: a title, a size and every control with its number, kind,
// place and styles. Positions and sizes are dialog units (the window
// layer maps one unit to 1.5 x 1.625 logical pixels). No toolkit types
// here, so the templates can be read and checked without a display.
//
// A template file defines one DialogTemplate constant and declares it in
// a header of its own; CDialog (ui/dialog_layer/dialog.h) builds the window from it.
// Texts a player reads are marked TRANSLATABLE (game/translatable.h) with
// the template's context.

#include <span>

namespace res {

struct MenuTemplate;

// The number of a control that is never addressed (a label).
inline constexpr int kNoId = -1;
// The standard commands: a button numbered kIdOk or kIdCancel ends the
// dialog with that result unless the dialog handles the command itself.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

enum class ControlKind {
    Picture,  // a picture resource at its own size, inside the borders
    Icon,     // a picture resource drawn at icon size (32 x 32)
    Text,     // static text, left aligned, wrapping at word boundaries
    Button,   // push button
    Edit,     // text entry
};

// Control styles, combined with |.
namespace style {
inline constexpr unsigned kSunken = 1u << 0;         // thin sunken edge
inline constexpr unsigned kClientEdge = 1u << 1;     // sunken 3D edge
inline constexpr unsigned kModalFrame = 1u << 2;     // raised double border
inline constexpr unsigned kBorder = 1u << 3;         // flat line border
inline constexpr unsigned kNotify = 1u << 4;         // static reports clicks
inline constexpr unsigned kTabStop = 1u << 5;        // takes the focus
inline constexpr unsigned kDisabled = 1u << 6;       // created disabled
inline constexpr unsigned kDefaultButton = 1u << 7;  // Enter presses it
inline constexpr unsigned kMultiLine = 1u << 8;      // edit: several lines
inline constexpr unsigned kReadOnly = 1u << 9;       // edit: no typing
inline constexpr unsigned kVScroll = 1u << 10;       // edit: vertical bar
inline constexpr unsigned kHScroll = 1u << 11;       // edit: horizontal bar, no wrap
inline constexpr unsigned kNoPrefix = 1u << 12;      // text: & shown as typed
inline constexpr unsigned kParagraphs = 1u << 13;    // text: a label per paragraph
}  // namespace style

// Window frame styles, combined with |. Every dialog has a title bar and
// a close box and cannot be resized.
namespace frame {
inline constexpr unsigned kMinimizeBox = 1u << 0;
}  // namespace frame

struct ControlTemplate {
    int id;
    ControlKind kind;
    int x;
    int y;
    int width;
    int height;
    unsigned styles;
    int picture;       // initial picture number of Picture and Icon; 0 for none
    const char* text;  // initial text; "" for none
};

struct DialogTemplate {
    const char* title;
    int width;
    int height;
    unsigned frame;
    const MenuTemplate* menu;  // nullptr: no menu bar
    // In creation order, which is also the tab order; later controls lie
    // above earlier ones where they overlap.
    std::span<const ControlTemplate> controls;
    // The context under which the title and the control texts, marked
    // TRANSLATABLE with it, are translated; nullptr: they are shown as
    // written.
    const char* context = nullptr;
};

// Shorthands that keep a template a readable table.
constexpr ControlTemplate PictureControl(int id, int x, int y, int width, int height, unsigned styles,
                                         int picture) {
    return {id, ControlKind::Picture, x, y, width, height, styles, picture, ""};
}
constexpr ControlTemplate IconControl(int id, int x, int y, int width, int height, unsigned styles,
                                      int picture) {
    return {id, ControlKind::Icon, x, y, width, height, styles, picture, ""};
}
constexpr ControlTemplate TextControl(int id, int x, int y, int width, int height, unsigned styles,
                                      const char* text) {
    return {id, ControlKind::Text, x, y, width, height, styles, 0, text};
}
constexpr ControlTemplate ButtonControl(int id, int x, int y, int width, int height, unsigned styles,
                                        const char* text) {
    return {id, ControlKind::Button, x, y, width, height, styles, 0, text};
}
constexpr ControlTemplate EditControl(int id, int x, int y, int width, int height, unsigned styles,
                                      const char* text) {
    return {id, ControlKind::Edit, x, y, width, height, styles, 0, text};
}

}  // namespace res
