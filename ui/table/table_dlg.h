// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// CTableDlg: the table window. It owns the one game record and the rules
// that play on it, shows the game through the TableView operations, and
// hands the player's clicks and the menu commands to the rules.

#include "dialog.h"
#include "game/game.h"
#include "game/game_state.h"
#include "game/table_view.h"
#include "picture_store.h"

class CTableDlg : public CDialog, public TableView {
    Q_OBJECT

public:
    // random: the shuffle's source; nullptr for the C library's generator.
    explicit CTableDlg(RandomSource* random = nullptr, QWidget* parent = nullptr);

    Picture LoadPicture(int number) override;
    void ShowTrumpPicture(Picture picture) override;
    void EnableButton(int id, bool on) override;
    void ShowMessage(std::string_view text) override;
    void CloseTable() override;

protected:
    void OnInitDialog() override;
    void OnCommand(int id) override;
    QString PictureName(int number) const override;
    void paintEvent(QPaintEvent* event) override;

    void ShowPicture(int control, Picture picture) override;
    void ShowText(int control, std::string_view text) override;

private:
    void OnHistory();
    void OnAbout();

    GameState m_gameState{};
    Game m_game;
    CPictureStore m_pictures;
    bool m_firstFrameShown = false;
};
