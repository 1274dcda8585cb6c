// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// CTableDlg: the table window. It owns the one game record and the rules
// that play on it, shows the game through the TableView operations, and
// hands the player's clicks and the menu commands to the rules.

#include <QPixmap>

#include <cstdint>
#include <map>

#include "dialog.h"
#include "game/game.h"
#include "game/game_state.h"
#include "game/table_view.h"

class CTableDlg : public CDialog, public TableView {
    Q_OBJECT

public:
    // random: the shuffle's source; nullptr for the C library's generator.
    explicit CTableDlg(RandomSource* random = nullptr, QWidget* parent = nullptr);

    Picture LoadPicture(int number) override;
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
    struct LoadedPicture {
        int number;
        QPixmap pixmap;  // null until shown, or rendered after the first frame
    };

    // Runs start (a new game) and then lets go of the pictures of the game
    // before, which no place shows any more.
    template <typename Start>
    void StartGame(Start start);
    void RenderLoadedPictures();
    void OnHistory();
    void OnAbout();

    GameState m_gameState{};
    Game m_game;
    std::map<Picture, LoadedPicture> m_pictures;
    std::uint32_t m_lastPicture = 0;
    bool m_firstFrameShown = false;
};
