# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the check of the include rules finds in a small house, by its
includes and by its links, and what it lets stand."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import include_rules  # noqa: E402

# A house that keeps every rule, in the shape of the real one.
HOUSE = {
    "game/game.h": '#include <array>\n#include <cstdint>\n#include "game/card.h"\n',
    "game/card.h": "#include <string_view>\n",
    "render/svg_pixels.cpp": '#include "render/svg_pixels.h"\n#include <QImageReader>\n',
    "render/svg_pixels.h": "#include <QImage>\n",
    "res/pictures/render_picture.cpp": '#include "render/svg_pixels.h"\n',
    "res/dialogs/table_dialog.cpp": ('#include "game/resource_ids.h"\n'
                                     "// CDialog (ui/dialog_layer/dialog.h) builds the window from it.\n"),
    "ui/pictures/picture_cache.cpp": '#include "render/svg_pixels.h"\n#include <QPixmap>\n',
    "ui/opener/open_target.cpp": ('#include "ui/opener/open_target.h"\n#include <sys/stat.h>\n'
                                  "#include <optional>\n#include <QString>\n#include <QtCore/QTimer>\n"),
    "ui/links/link_label.cpp": '#include "ui/opener/open_target.h"\n#include <QLabel>\n',
    "ui/dialog_layer/picture_ctrl.cpp": '#include "ui/pictures/picture_cache.h"\n#include "res/dialogs/x.h"\n',
    "ui/table/table_dlg.cpp": '#include "ui/dialog_layer/dialog.h"\n#include "game/game.h"\n',
    "tests/ui/table_test.cpp": ('#include "ui/table/table_dlg.h"\n#include "tests/support/x.h"\n'
                                '#include <gtest/gtest.h>\n#include "table_test.moc"\n'),
    "bench/engine/table.h": '#include "tests/support/random_player.h"\n',
    "game/CMakeLists.txt": "add_library(tarvo_game STATIC game.cpp)\n",
    "render/CMakeLists.txt": "add_library(tarvo_render STATIC svg_pixels.cpp)\ntarget_link_libraries(tarvo_render PUBLIC Qt6::Gui)\n",
    "res/CMakeLists.txt": ("add_library(tarvo_res STATIC)\n"
                           "# tarvo_dialog (ui/dialog_layer) builds windows: target_link_libraries(tarvo_res tarvo_dialog)\n"),
    "ui/pictures/CMakeLists.txt": ("add_library(tarvo_pictures STATIC picture_cache.cpp)\n"
                                   "target_link_libraries(tarvo_pictures PUBLIC Qt6::Widgets PRIVATE tarvo_res)\n"),
    "ui/dialog_layer/CMakeLists.txt": ("add_library(tarvo_dialog STATIC picture_ctrl.cpp)\n"
                                       'target_link_libraries(tarvo_dialog\n  PUBLIC tarvo_res "Qt6::Widgets"\n'
                                       "  PRIVATE tarvo_pictures)\n"),
    "ui/opener/CMakeLists.txt": ("add_library(tarvo_opener STATIC open_target.cpp)\n"
                                 "target_link_libraries(tarvo_opener PUBLIC Qt6::Core)\n"),
    "ui/links/CMakeLists.txt": ("add_library(tarvo_links STATIC link_label.cpp)\n"
                                "target_link_libraries(tarvo_links PUBLIC tarvo_opener Qt6::Widgets)\n"),
    "ui/table/CMakeLists.txt": ("add_library(tarvo_table STATIC table_dlg.cpp)\n"
                                "target_link_libraries(tarvo_table PUBLIC tarvo_dialog tarvo_game)\n"),
    "tests/support/CMakeLists.txt": ("add_library(tarvo_test_support STATIC x.cpp)\n"
                                     "target_link_libraries(tarvo_test_support PUBLIC tarvo_game)\n"),
    "tests/ui/CMakeLists.txt": ("function(ui_test name)\n  qt_add_executable(${name} ${name}.cpp)\n"
                                "  target_link_libraries(${name} PRIVATE tarvo_table tarvo_test_support GTest::gtest)\n"
                                "endfunction()\nui_test(table_test)\n"
                                'file(WRITE screens.json [=[{"screens": ["(", "#"]}]=])\n'
                                'add_test(NAME ui.x COMMAND table_test "--filter=)")\n'
                                "target_link_libraries(table_test PRIVATE tarvo_render)\n"),
}


# The Qt headers of the house, by module.
QT_HEADERS = {"QtCore": ["QString", "QTimer"], "QtGui": ["QColor", "QImage", "QImageReader", "QPixmap"],
              "QtWidgets": ["QLabel", "QWidget"]}
MODULES = {name: module for module, names in QT_HEADERS.items() for name in names}


def found(**planted):
    """The problems of the house with planted files (path with __ for /)."""
    files = dict(HOUSE)
    files.update({path.replace("__", "/"): text for path, text in planted.items()})
    return include_rules.problems(files, MODULES)


class IncludeRules(unittest.TestCase):
    def test_a_house_that_keeps_the_rules_passes(self):
        self.assertEqual(found(), [])

    def test_finds_each_broken_rule(self):
        rows = [
            ("game/ including Qt", {"game__deck.cpp": "#include <QString>\n"},
             "game/deck.cpp:1: game/ includes <QString>"),
            ("game/ including the platform", {"game__deck.cpp": "#include <cstdlib>\n#include <unistd.h>\n"},
             "game/deck.cpp:2: game/ includes <unistd.h>"),
            ("game/ including the window side", {"game__deck.cpp": '#include "ui/table/table_dlg.h"\n'},
             'game/deck.cpp:1: game/ includes "ui/table/table_dlg.h"'),
            ("the bottom including a room above it", {"render__svg_pixels.h": '#include "res/dialogs/x.h"\n'},
             'render/svg_pixels.h:1: render/ includes "res/dialogs/x.h"'),
            ("res/ including ui/", {"res__pictures__render_picture.cpp": '#include "ui/pictures/picture_cache.h"\n'},
             "res/pictures reaches ui/pictures: res/pictures -> ui/pictures (res/pictures/render_picture.cpp:1)"),
            ("res/ reaching ui/ through another folder",
             {"game__game.h": '#include "ui/links/link_label.h"\n'},
             "res/dialogs reaches ui/links: res/dialogs -> game (res/dialogs/table_dialog.cpp:1), "
             "game -> ui/links (game/game.h:1)"),
            ("the program reaching a test", {"ui__table__table_dlg.cpp": '#include "tests/support/x.h"\n'},
             "ui/table reaches tests/support: ui/table -> tests/support (ui/table/table_dlg.cpp:1)"),
            ("an include not written from the root", {"tests__ui__x_test.cpp": '#include "stacked_deck.h"\n'},
             'tests/ui/x_test.cpp:1: "stacked_deck.h" is not written from the project root'),
            ("a circle of two rooms",
             {"ui__pictures__picture_cache.cpp": '#include "ui/dialog_layer/picture_ctrl.h"\n'},
             "a circle of folders: ui/dialog_layer -> ui/pictures (ui/dialog_layer/picture_ctrl.cpp:1), "
             "ui/pictures -> ui/dialog_layer (ui/pictures/picture_cache.cpp:1)"),
            ("a circle of three rooms", {"ui__pictures__picture_cache.cpp": '#include "ui/table/picture_store.h"\n'},
             "a circle of folders: ui/dialog_layer -> ui/pictures (ui/dialog_layer/picture_ctrl.cpp:1), "
             "ui/pictures -> ui/table (ui/pictures/picture_cache.cpp:1), "
             "ui/table -> ui/dialog_layer (ui/table/table_dlg.cpp:1)"),
            ("game/ linking Qt", {"game__CMakeLists.txt": "add_library(tarvo_game STATIC game.cpp)\n"
                                                          "target_link_libraries(tarvo_game PUBLIC Qt6::Core)\n"},
             "game/CMakeLists.txt:2: game/ links Qt6::Core"),
            ("game/ linking the window side",
             {"game__CMakeLists.txt": "add_library(tarvo_game STATIC game.cpp)\n"
                                      "target_link_libraries(tarvo_game PRIVATE tarvo_table)\n"},
             "game/CMakeLists.txt:2: game/ links tarvo_table"),
            ("the bottom linking a room above it",
             {"render__CMakeLists.txt": "add_library(tarvo_render STATIC svg_pixels.cpp)\n"
                                        "target_link_libraries(tarvo_render PUBLIC Qt6::Gui tarvo_res)\n"},
             "render/CMakeLists.txt:2: render/ links tarvo_res"),
            ("res/ linking ui/", {"res__CMakeLists.txt": "add_library(tarvo_res STATIC)\n"
                                                         "target_link_libraries(tarvo_res PUBLIC tarvo_dialog)\n"},
             "res reaches ui/dialog_layer: res -> ui/dialog_layer (res/CMakeLists.txt:2)"),
            ("the program linking a test",
             {"ui__table__CMakeLists.txt": "add_library(tarvo_table STATIC table_dlg.cpp)\n"
                                           "target_link_libraries(tarvo_table PUBLIC tarvo_game tarvo_test_support)\n"},
             "ui/table reaches tests/support: ui/table -> tests/support (ui/table/CMakeLists.txt:2)"),
            ("a link up the rooms, where no include runs",
             {"ui__pictures__CMakeLists.txt": "add_library(tarvo_pictures STATIC picture_cache.cpp)\n"
                                              "target_link_libraries(tarvo_pictures PRIVATE tarvo_res tarvo_table)\n"},
             "a circle of folders: ui/dialog_layer -> ui/pictures (ui/dialog_layer/picture_ctrl.cpp:1), "
             "ui/pictures -> ui/table (ui/pictures/CMakeLists.txt:2), "
             "ui/table -> ui/dialog_layer (ui/table/table_dlg.cpp:1)"),
            ("the opener including a widget", {"ui__opener__open_target.cpp": "#include <QWidget>\n"},
             "ui/opener/open_target.cpp:1: ui/opener includes <QWidget> of QtWidgets"),
            ("the opener including another module by its path",
             {"ui__opener__open_target.cpp": "#include <QString>\n#include <QtGui/QColor>\n"},
             "ui/opener/open_target.cpp:2: ui/opener includes <QtGui/QColor> of QtGui"),
            ("the opener including the project outside itself",
             {"ui__opener__open_target.cpp": '#include "ui/dialog_layer/dialog.h"\n'},
             'ui/opener/open_target.cpp:1: ui/opener includes "ui/dialog_layer/dialog.h"'),
            ("the opener linking another module",
             {"ui__opener__CMakeLists.txt": "add_library(tarvo_opener STATIC open_target.cpp)\n"
                                            "target_link_libraries(tarvo_opener PUBLIC Qt6::Core Qt6::Gui)\n"},
             "ui/opener/CMakeLists.txt:2: ui/opener links Qt6::Gui, not QtCore alone"),
            ("the opener linking a library of the project below it",
             {"ui__opener__CMakeLists.txt": "add_library(tarvo_opener STATIC open_target.cpp)\n"
                                            "target_link_libraries(tarvo_opener PUBLIC Qt6::Core)\n"
                                            "target_link_libraries(tarvo_opener\n  PRIVATE tarvo_render)\n"},
             "ui/opener/CMakeLists.txt:3: ui/opener links tarvo_render, not QtCore alone"),
        ]
        for holds, planted, problem in rows:
            with self.subTest(holds):
                problems = found(**planted)
                self.assertTrue(any(p.startswith(problem) for p in problems), problems)

    def test_an_include_in_a_comment_or_of_a_folders_own_file_is_no_arrow(self):
        graph, _ = include_rules.edges(HOUSE, MODULES)
        self.assertNotIn("ui/dialog_layer", graph["res/dialogs"])
        self.assertNotIn("render", graph["render"])

    def test_links_are_read_across_lines_quotes_comments_and_functions(self):
        graph, _ = include_rules.edges(HOUSE, MODULES)
        self.assertIn("ui/pictures", graph["ui/dialog_layer"])
        self.assertNotIn("ui/dialog_layer", graph["res"])
        # Made in a function of tests/ui and linked after a bracket
        # argument and a quoted one that hold parentheses and a #.
        self.assertEqual(sorted(graph["tests/ui"]), ["render", "tests/support", "ui/table"])

    def test_the_check_fails_on_a_tree_with_a_broken_rule_and_passes_without(self):
        rows = [
            ("no rule broken", {}, 0),
            ("an include up", {"res/pictures/render_picture.cpp": '#include "ui/pictures/picture_cache.h"\n'}, 1),
            ("a link up", {"ui/pictures/CMakeLists.txt": "add_library(tarvo_pictures STATIC picture_cache.cpp)\n"
                                                         "target_link_libraries(tarvo_pictures PRIVATE tarvo_dialog)\n"},
             1),
        ]
        for broken, planted, status in rows:
            with self.subTest(broken), tempfile.TemporaryDirectory() as root:
                files = dict(HOUSE)
                files.update(planted)
                for module, names in QT_HEADERS.items():
                    files.update({f"qt/{module}/{name}": "" for name in names})
                for path, text in files.items():
                    os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                    with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                        f.write(text)
                self.assertEqual(include_rules.main([root, os.path.join(root, "qt")]), status)


if __name__ == "__main__":
    unittest.main()
