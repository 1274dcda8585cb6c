# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the check of bare numbers finds, and what it leaves alone."""

import os
import sys
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bare_numbers  # noqa: E402

NUMBERS = bare_numbers.CONTROLS | bare_numbers.picture_numbers(ROOT)


def found(code):
    return [number for _, number in bare_numbers.bare_numbers("tests/x.cpp", code, NUMBERS)]


class BareNumbers(unittest.TestCase):
    def test_finds_a_number_of_the_windows_written_bare(self):
        rows = [
            ("a control as an argument", "driver.Place(1016)->x();", [1016]),
            ("a control in a local constant", "constexpr int kEdit = 1035;", [1035]),
            ("a control and a picture in a log entry", '"EnableButton(1029, off)", "ShowDeckPicture(197)"',
             [1029, 197]),
            ("a picture in a template's last argument", "PictureControl(kPlace, 70, 5, 46, 58, kSunken, 196),",
             [196]),
            ("a picture in a comparison", "if (NumberOf(s.m_backPicture) != 196) return;", [196]),
            ("the window icon", "store.Load(200);", [200]),
            ("a loop over the pictures", "for (int n = 155; n <= 197; ++n)", [155, 197]),
        ]
        for holds, code, numbers in rows:
            with self.subTest(holds):
                self.assertEqual(found(code), numbers)

    def test_leaves_alone_what_is_plainly_something_else(self):
        rows = [
            ("a template's place and size", "TextControl(kNoId, 40, 22, 170, 8, 0, \"x\"),"),
            ("a dialog template's size", "constexpr DialogTemplate kAbout{\"About\", 235, 196, 0, nullptr, kControls};"),
            ("a rectangle", "const QRect place(10, 20, 200, 41);"),
            ("a size in pixels", "EXPECT_EQ(pixmap.size(), QSize(138, 188));"),
            ("a point", "EXPECT_EQ(place->pos(), QPoint(1005, 8));"),
            ("a dialog rectangle", "MapDialogRect(40, 34, 170, 8)"),
            ("a wait", "QTest::qWait(1000); timer.setInterval(1000);"),
            ("a sleep", "std::this_thread::sleep_for(std::chrono::milliseconds(200));"),
            ("a factor", "return resident * (sysconf(_SC_PAGESIZE) / 1024) + 64 * 1024;"),
            ("a number with a fraction or a suffix", "x / 1024.0 + 1000u + 0x1000;"),
            ("a comment", "int a = 0;  // control 1014 lies left of 1016"),
            ("a block comment", "/* picture 196,\n   the back */ int b = 1;"),
            ("a name with digits", "int k1016 = v1016;"),
            ("a number that is no control or picture", "char message[100]; int noPicture = 164;"),
        ]
        for holds, code in rows:
            with self.subTest(holds):
                self.assertEqual(found(code), [])

    def test_a_comment_marker_inside_a_string_is_no_comment(self):
        self.assertEqual(found('const char* url = "https://x/"; int n = 1037;'), [1037])


if __name__ == "__main__":
    unittest.main()
