// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "game/arguments.h"

namespace {

// One call of PutArguments with the arguments "7" and "hearts", and the text it must leave.
struct ArgumentsCase {
    const char* name;
    std::string_view format;
    std::size_t room;  // the buffer's size, terminator included
    std::string_view expected;
};

// The terminator takes one place of the room: 19 leaves 18 characters, which ends the text after
// "he" of "hearts". In "%%1" the first mark has no number after it and stands, and "%1" becomes 7.
const ArgumentsCase kCases[] = {
    {"both arguments in their places", "Wrong move %1 of %2", 100, "Wrong move 7 of hearts"},
    {"arguments in another order", "%2: %1", 100, "hearts: 7"},
    {"an argument twice", "%1%1", 100, "77"},
    {"no arguments at all", "no card", 100, "no card"},
    {"a mark beyond the arguments stands", "%3 and %x", 100, "%3 and %x"},
    {"a doubled mark stands, then the argument", "%%1", 100, "%7"},
    {"a mark at the end stands", "100%", 100, "100%"},
    {"cut short inside the text", "Wrong move %1 of %2", 6, "Wrong"},
    {"cut short inside an argument", "Wrong move %1 of %2", 19, "Wrong move 7 of he"},
    {"no room but the terminator", "%1", 1, ""},
};

TEST(PutArguments, FillsAndCutsAsSnprintfWould) {
    for (const ArgumentsCase& c : kCases) {
        std::array<char, 100> buffer;
        // Filled with a character other than zero, so the terminator found below must have been
        // written by the call.
        buffer.fill('#');
        const std::string_view put =
            PutArguments(std::span<char>(buffer.data(), c.room), c.format, {"7", "hearts"});
        EXPECT_EQ(put, c.expected) << c.name;
        EXPECT_EQ(buffer[put.size()], '\0') << c.name;
        EXPECT_EQ(put.data(), buffer.data()) << c.name;
    }
}

}  // namespace
