# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The picture generator's check on a copy of the pictures with faults put
in, and its reading of the game's picture numbers."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

PICTURES = os.path.abspath(sys.argv.pop(1))
HEADER = os.path.join(PICTURES, "..", "..", "game", "resource_ids.h")
sys.path.insert(0, PICTURES)

import picture_map  # noqa: E402


def check(folder):
    """Runs the check of a generator copied into folder: status, named files."""
    run = subprocess.run([sys.executable, "-B", os.path.join(folder, "make_pictures.py"), "--check"],
                         capture_output=True, text=True, check=False)
    return run.returncode, [line.rsplit(" ", 1)[-1] for line in run.stdout.splitlines()]


class Check(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.folder = os.path.join(self.root, "res", "pictures")
        shutil.copytree(PICTURES, self.folder, ignore=shutil.ignore_patterns("__pycache__"))
        os.makedirs(os.path.join(self.root, "game"))
        shutil.copy(HEADER, os.path.join(self.root, "game"))

    def tearDown(self):
        shutil.rmtree(self.root)

    def test_names_every_file_that_differs(self):
        rows = [
            ("one byte changed", lambda: self.append("179.svg", " ")),
            ("picture missing", lambda: os.remove(os.path.join(self.folder, "196.svg"))),
            ("picture nobody writes", lambda: self.append("164.svg", "<svg/>")),
        ]
        self.assertEqual(check(self.folder), (0, []), "the copy as committed")
        for _, fault in rows:
            fault()
        status, named = check(self.folder)
        self.assertEqual(status, 1)
        self.assertEqual(named, ["164.svg", "179.svg", "196.svg"])

    def test_a_card_given_another_picture_number_shows_in_the_pictures(self):
        # Swaps the pictures of the queen and the ace of hearts.
        self.edit_header("174, 181, 179}", "179, 181, 174}")
        self.assertEqual(check(self.folder), (1, ["174.svg", "179.svg"]))

    def test_a_back_given_another_number_shows_in_the_pictures(self):
        self.edit_header("kFelt = 197;", "kFelt = 198;")
        self.assertEqual(check(self.folder), (1, ["197.svg", "198.svg"]))

    def edit_header(self, old, new):
        header = os.path.join(self.root, "game", "resource_ids.h")
        with open(header, encoding="utf-8") as f:
            text = f.read()
        with open(header, "w", encoding="utf-8") as f:
            f.write(text.replace(old, new))

    def append(self, name, text):
        with open(os.path.join(self.folder, name), "a", encoding="utf-8") as f:
            f.write(text)


class PictureMap(unittest.TestCase):
    def test_reads_the_cards_of_the_game(self):
        cards = picture_map.card_pictures(HEADER)
        self.assertEqual(len(cards), 36)
        self.assertEqual(cards[155], ("Q", "clubs"))
        self.assertEqual(cards[179], ("A", "hearts"))
        self.assertEqual(cards[191], ("10", "spades"))
        self.assertNotIn(164, cards)

    def test_reads_the_backs_and_icons_of_the_game(self):
        self.assertEqual(picture_map.named_pictures(HEADER), {
            "kStripedBack": 195, "kMarbledBack": 196, "kFelt": 197, "kWindowIcon": 200, "kProgramIcon": 128})

    def test_refuses_a_table_it_cannot_read_safely(self):
        with open(HEADER, encoding="utf-8") as f:
            good = f.read()
        rows = [
            ("a suit label changed", good.replace("// spades", "// spade")),
            ("a rank label missing", good.replace("  A\n", "\n")),
            ("a number missing", good.replace("175, 176,", "175,")),
            ("a number given twice", good.replace("184,", "175,")),
            ("no table", good.replace("kCardPictures", "kOther")),
        ]
        self.assert_each_refused(rows, picture_map.card_pictures)

    def test_refuses_named_pictures_it_cannot_read_safely(self):
        with open(HEADER, encoding="utf-8") as f:
            good = f.read()
        rows = [
            ("a name missing", good.replace("kFelt = 197;", "kGreen = 197;")),
            ("a name given twice", good + "inline constexpr int kFelt = 199;\n"),
            ("a back on a card's number", good.replace("kMarbledBack = 196;", "kMarbledBack = 175;")),
            ("two backs on one number", good.replace("kFelt = 197;", "kFelt = 196;")),
        ]
        self.assert_each_refused(rows, picture_map.named_pictures)

    def assert_each_refused(self, rows, read):
        """Each row's header text, written to a file, makes read refuse it."""
        with tempfile.TemporaryDirectory() as folder:
            header = os.path.join(folder, "resource_ids.h")
            for holds, text in rows:
                with open(header, "w", encoding="utf-8") as f:
                    f.write(text)
                with self.subTest(holds), self.assertRaises(ValueError):
                    read(header)


if __name__ == "__main__":
    unittest.main()
