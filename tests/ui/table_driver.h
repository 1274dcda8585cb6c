// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "game/game.h"
#include "recording_view.h"
#include "stub_random.h"

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

class CDialog;
class CPictureCtrl;
class CTableDlg;

// The number of the picture that PictureName calls name; 0 if none.
int PictureNumberNamed(const QString& name);

// Reads a table window through its widgets and plays on it through real
// mouse events, as a player would.
class TableDriver {
public:
    explicit TableDriver(CTableDlg& table) : m_table(table) {}

    CPictureCtrl* Place(int control) const;
    // The picture a place shows, told by its pixels: the number it was
    // rendered from, 0 for none, -1 for a picture that is none of ours.
    int NumberIn(int control) const;
    // The accessible name, through Qt's accessibility interface.
    QString NameOf(int control) const;
    QString TextOf(int control) const;
    bool Enabled(int control) const;

    // Player's place k, 0..5.
    void ClickPlace(int k);
    void DoubleClickPlace(int k);
    void ClickButton(int control);
    // The menu item that sends command.
    void ChooseMenu(int command);
    // By the mnemonics, as at the keyboard: Alt with the menu's letter,
    // then the item's letter.
    void ChooseMenuByKeys(Qt::Key menu, Qt::Key item);
    // Makes the table the active window, which takes the keys, as a click
    // into it would; false if it does not become active.
    bool Activate();

    // Every place, counter, the hint and the buttons, as one text.
    QString Snapshot() const;

private:
    CTableDlg& m_table;
};

// The rules played a second time, without a window, on the same deck and
// the same clicks: after every click the window must show what the rules
// told this view.
class Shadow {
public:
    explicit Shadow(std::uint64_t seed) : m_random(seed) { m_game.StartNewGame(); }

    Game& game() { return m_game; }
    const GameState& state() const { return m_state; }
    const RecordingView& view() const { return m_view; }

    // What the window should show, in TableDriver::Snapshot's form.
    QString Snapshot() const;

private:
    GameState m_state{};
    RecordingView m_view{m_state, RecordingView::Logging::Off};
    PseudoRandom m_random;
    Game m_game{m_state, m_view, &m_random};
};

// Closes every message box as a player would, by a click on its OK button,
// and keeps what each box showed.
class BoxCloser {
public:
    struct Box {
        QString text;
        QString caption;
        int buttons;
        QMessageBox::Icon icon;
        QWidget* owner;
        bool ownerVisible;  // was the owner still on screen under the box
    };

    BoxCloser();
    const std::vector<Box>& Boxes() const { return m_boxes; }
    std::vector<QString> Texts() const;

private:
    void CloseOpenBox();

    QTimer m_timer;
    std::vector<Box> m_boxes;
};

// Runs dialog modally and calls script once the window is on screen;
// returns the result of the run. Should script leave the window open, it
// is ended with -1, so a failing test does not hang.
int RunModal(CDialog& dialog, const std::function<void()>& script);
