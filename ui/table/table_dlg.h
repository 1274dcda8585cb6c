// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// CTableDlg: the table window. It owns the one game record and the rules
// that play on it, shows the game through the TableView operations, and
// hands the player's clicks and the menu commands to the rules.

#include <QMetaObject>

#include <array>
#include <cstddef>
#include <map>

#include "game/game.h"
#include "game/game_state.h"
#include "game/table_view.h"
#include "ui/dialog_layer/dialog.h"
#include "ui/table/picture_store.h"
#include "ui/table/table_news.h"

class CNewsNotice;
class CPictureCtrl;
class QScreen;

class CTableDlg : public CDialog, public TableView {
    Q_OBJECT

public:
    // random: the shuffle's source; nullptr for the C library's generator.
    explicit CTableDlg(RandomSource* random = nullptr, QWidget* parent = nullptr);

    Picture LoadPicture(int number) override;
    void ShowTrumpPicture(Picture picture) override;
    void UpdateCounters() override;
    void SetHint(std::string_view text) override;
    void EnableButton(int id, bool on) override;
    void ShowMessage(std::string_view text) override;
    void CloseTable() override;
    void ShowLaidCard(Side side, TableRow row, int k, const Card& card) override;
    void ShowTakenTable(Side taker) override;
    void ShowWrongMove(const Card& card) override;
    void ShowDrawnCards(Side side, std::span<const Card> cards) override;
    void ShowRefusedDefence(const Card& card, const Card& attack) override;

protected:
    void OnInitDialog() override;
    void OnCommand(int id) override;
    QString PictureName(int number) const override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

    void ShowPicture(int control, Picture picture) override;
    void ShowText(int control, std::string_view text) override;

private:
    // Follows the window from screen to screen, and a screen whose ratio
    // changes in place: the pictures are rendered anew at the new ratio.
    void WatchScreen(QScreen* screen);
    void FollowPixelRatio();
    void RenderAheadSoon();
    void ShowOn(int control, Picture picture);
    QString NameOf(Picture picture) const;
    void PlayCommand(int id);
    void TellNews();
    void TellPage();
    void OnHistory();
    void OnAbout();

    GameState m_gameState{};
    Game m_game;
    CPictureStore m_pictures;
    std::map<int, Picture> m_shown;  // by control
    CTableNews m_news;
    // Two, told in turn: a screen reader reads a notice's text when it gets
    // to it, and drops a notice that the same one showing again overtakes.
    std::array<CNewsNotice*, 2> m_notices{};
    std::size_t m_nextNotice = 0;
    QMetaObject::Connection m_screenWatch;
    bool m_firstFrameShown = false;
    bool m_firstGameTold = false;
};
