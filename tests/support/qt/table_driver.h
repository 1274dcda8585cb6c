// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <Qt>

#include "tests/support/player_event.h"
#include "tests/support/qt/message_boxes.h"
#include "tests/support/qt/qstring_print.h"
#include "tests/support/qt/run_modal.h"
#include "tests/support/qt/shadow_game.h"
#include "tests/support/qt/shown_picture.h"

class CPictureCtrl;
class CTableDlg;

// Reads a table window through its widgets and plays on it through real
// mouse events, as a player would.
class TableDriver {
public:
    explicit TableDriver(CTableDlg& table) : m_table(table) {}

    CPictureCtrl* Place(int control) const;
    // The picture a place shows, as PictureNumberIn tells it.
    int NumberIn(int control) const;
    // The accessible name, through Qt's accessibility interface.
    QString NameOf(int control) const;
    QString TextOf(int control) const;
    bool Enabled(int control) const;

    // Player's place k, 0..5.
    void ClickPlace(int k);
    void DoubleClickPlace(int k);
    // A screen reader's press on place k, and the click it makes, which
    // follows once the press has returned. False if the place offers none.
    [[nodiscard]] bool PressPlace(int k);
    void ClickButton(int control);
    // By mouse, the menu item that sends command.
    bool ChooseMenu(int command);
    bool ChooseMenuByKeys(Qt::Key menu, Qt::Key item);
    bool Activate();

    // Every place, counter, the hint and the buttons, as one text.
    QString Snapshot() const;

private:
    CTableDlg& m_table;
};

// The event by mouse on the window (New game by its menu), then on the
// shadow as the window should take it. False if the menu could not be
// chosen, and then played on neither.
bool PlayOnBoth(TableDriver& driver, Shadow& shadow, PlayerEvent event);
