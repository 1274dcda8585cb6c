// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games through the real table window, offscreen, played by random
// mouse clicks and keys on every control and menu command, every box and
// dialog closed as a user might. After every event the window must show
// what the rules played alongside (the shadow) showed, and the shadow's
// state must keep the rules. Process memory must stay flat.
//
// TARVO_WINDOW_SOAK_GAMES sets the number of games (one window each) and
// TARVO_WINDOW_SOAK_SEED the seed of the first; game g uses seed + g for
// its decks and its inputs alone, so a failing game repeats on its own with
// its seed and one game.
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "game/resource_ids.h"
#include "tests/support/qt/close_as_user.h"
#include "tests/support/qt/fake_opener.h"
#include "tests/support/qt/opened_window.h"
#include "tests/support/qt/table_driver.h"
#include "tests/support/random_player.h"
#include "tests/support/resident_memory.h"
#include "tests/support/state_checks.h"
#include "ui/table/table_dlg.h"

namespace {

using namespace controls;

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

const QString kRulesText = QStringLiteral("Sorry, not implemented yet :(");

bool IsResult(const QString& text) {
    return text == u"You have won" || text == u"Computer has won" || text == u"No winner this time";
}

// A window that opened over the table: a message box by its text, or
// "History" or "About".
struct Opened {
    QString what;
    QString caption;
    bool tableVisible;
};

// The ways a user closes a box or dialog here; each way's count is kept.
constexpr CloseBy kWays[] = {CloseBy::OkButton, CloseBy::Enter, CloseBy::Escape};
constexpr unsigned kWayCount = std::size(kWays);

// Closes every modal window that opens over the table as soon as it is on
// screen, in a way chosen at random, and keeps what each one was. Should
// one stay open all the same, it is ended and the fault kept, so the run
// cannot hang.
class ModalCloser {
public:
    ModalCloser(const QWidget& table, ChoiceSource& choices)
        : m_table(table), m_choices(choices), m_watch([this](QWidget* window) {
              if (window != &m_table) Close(window);
              return true;
          }) {
        m_watchdog.setInterval(1000);
        QObject::connect(&m_watchdog, &QTimer::timeout, [this] { EndStuckWindow(); });
        m_watchdog.start();
    }

    // The windows opened since the last call.
    std::vector<Opened> TakeOpened() { return std::exchange(m_opened, {}); }
    const std::string& Fault() const { return m_fault; }
    int Closed(CloseBy way) const { return m_closed[static_cast<int>(way)]; }

private:
    void Close(QWidget* window) {
        ++m_shown;
        m_opened.push_back({WhatIs(window), window->windowTitle(), m_table.isVisible()});
        const CloseBy way = kWays[m_choices.Below(kWayCount)];
        ++m_closed[static_cast<int>(way)];
        CloseAsUser(window, way);
    }

    // Stuck: the same window on top at two ticks, with none shown between.
    void EndStuckWindow() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != &m_table && modal == m_lastModal && m_shown == m_shownAtLastTick) {
            if (m_fault.empty())
                m_fault = std::string("a window stayed open: ") + modal->metaObject()->className();
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(0);
        }
        m_lastModal = modal;
        m_shownAtLastTick = m_shown;
    }

    const QWidget& m_table;
    ChoiceSource& m_choices;
    ModalWatch m_watch;
    QTimer m_watchdog;
    const QWidget* m_lastModal = nullptr;
    std::uint64_t m_shown = 0;
    std::uint64_t m_shownAtLastTick = 0;
    std::vector<Opened> m_opened;
    std::string m_fault;
    int m_closed[kWayCount] = {};
};

struct Totals {
    std::uint64_t events = 0;
    std::uint64_t disabledClicks = 0;
    std::uint64_t doubleClicks = 0;
    std::uint64_t keys = 0;
    std::uint64_t buttonKeyPresses = 0;
    std::uint64_t menuCommands = 0;
    std::uint64_t newGames = 0;
    std::uint64_t newGamesMidRound = 0;
    std::uint64_t boxes = 0;
    std::uint64_t emptyPlaceBoxes = 0;
    std::uint64_t wrongMoveBoxes = 0;
    std::uint64_t rulesBoxes = 0;
    std::uint64_t dialogs = 0;
    std::uint64_t closedByOk = 0;
    std::uint64_t closedByEnter = 0;
    std::uint64_t closedByEscape = 0;
};

enum class Command { NewGame, Rules, History, About };

struct MenuPath {
    int command;
    const char* item;
    Qt::Key menuKey;
    Qt::Key itemKey;
};

constexpr MenuPath kMenuPaths[] = {
    {commands::kNewGame, "&New game", Qt::Key_F, Qt::Key_N},
    {commands::kRules, "&Rules", Qt::Key_H, Qt::Key_R},
    {commands::kHistory, "&History", Qt::Key_H, Qt::Key_H},
    {commands::kAbout, "&About", Qt::Key_H, Qt::Key_A},
};

// One game in one window, from its start to its result and the window's
// close. Every event is handed to the shadow first, then made on the window
// as real input; then the two must agree. Returns the first fault found.
class SoakGame {
public:
    SoakGame(std::uint64_t seed, Totals& totals)
        : m_decks(seed),
          m_table(&m_decks),
          m_shadow(seed),
          m_driver(m_table),
          m_choices(seed ^ 0x5eedULL),
          m_closer(m_table, m_choices),
          m_totals(totals) {}

    std::string Play() {
        const int result = RunModal(m_table, [this] { PlayInWindow(); });
        m_totals.closedByOk += m_closer.Closed(CloseBy::OkButton);
        m_totals.closedByEnter += m_closer.Closed(CloseBy::Enter);
        m_totals.closedByEscape += m_closer.Closed(CloseBy::Escape);
        if (!m_fault.empty()) return m_fault;
        if (result != res::kIdOk) return "the window ended with " + std::to_string(result) + ", not OK";
        if (!m_shadow.view().Closed()) return "the window closed, the shadow's table did not";
        if (m_lastBox.isEmpty() || !IsResult(m_lastBox))
            return "the last box was \"" + m_lastBox.toStdString() + "\", not a result";
        return {};
    }

private:
    static constexpr int kMaxEvents = 20000;

    void PlayInWindow() {
        m_checker.NewGame();
        Check("the start", 0);
        while (m_fault.empty() && m_table.isVisible()) {
            if (++m_events > kMaxEvents) {
                m_fault = "the game does not end";
                break;
            }
            ++m_totals.events;
            const std::size_t messages = m_shadow.view().Messages().size();
            std::vector<QString> expected;
            const std::string what = Step(expected);
            if (!m_closer.Fault().empty()) {
                m_fault = "after " + what + ", event " + std::to_string(m_events) + ": " + m_closer.Fault();
                break;
            }
            const auto& told = m_shadow.view().Messages();
            for (std::size_t i = messages; i < told.size(); ++i)
                expected.push_back(QString::fromStdString(told[i].text));
            CheckOpened(what, expected);
            if (m_fault.empty()) Check(what, m_events);
        }
    }

    // Chooses the next input, plays it on the shadow and then on the window;
    // adds to expected the windows it opens beyond the shadow's messages.
    std::string Step(std::vector<QString>& expected) {
        const unsigned r = m_choices.Below(1000);
        if (r < 15) return MenuCommand(static_cast<Command>(m_choices.Below(4)), expected);
        if (r < 40) return Key(Qt::Key_Tab);
        if (r < 65) return Key(Qt::Key_Space);
        if (r < 75) return Key(Qt::Key_Return);

        const PlayerEvent event = RandomEvent(m_shadow.state(), m_shadow.view(), m_choices);
        switch (event.action) {
        case Action::HandPlace: {
            const std::size_t messages = m_shadow.view().Messages().size();
            m_shadow.game().OnHandPlace(event.place);
            // The second click of a double click is no click; but after a
            // box the same press would be a click of its own, so a double
            // click is made only where the first click opens nothing.
            const bool quiet = m_shadow.view().Messages().size() == messages && !m_shadow.view().Closed();
            if (quiet && m_choices.Below(10) == 0) {
                ++m_totals.doubleClicks;
                m_driver.DoubleClickPlace(event.place);
                return "double click on place " + std::to_string(event.place);
            }
            m_driver.ClickPlace(event.place);
            return "click on place " + std::to_string(event.place);
        }
        case Action::Ok:
            return Button(kOkButton, "OK", [this] { m_shadow.game().OnOkButton(); });
        case Action::Take:
            return Button(kTakeButton, "Take", [this] { m_shadow.game().OnTake(); });
        case Action::Scroll:
            return Button(kScrollButton, "Scroll", [this] { m_shadow.game().OnScroll(); });
        case Action::NewGame:
            return MenuCommand(Command::NewGame, expected);
        }
        return "nothing";
    }

    template <typename Handler>
    std::string Button(int control, const char* name, Handler handler) {
        const bool enabled = m_shadow.view().IsEnabled(control);
        if (enabled)
            handler();
        else
            ++m_totals.disabledClicks;
        m_driver.ClickButton(control);
        return std::string("click on ") + (enabled ? "" : "disabled ") + name;
    }

    // A key at the table. Tab moves the focus among the enabled buttons,
    // Space and Return press the one that has it.
    std::string Key(Qt::Key key) {
        ++m_totals.keys;
        std::string what = key == Qt::Key_Tab ? "Tab" : key == Qt::Key_Space ? "Space" : "Return";
        if (!m_driver.Activate()) {
            m_fault = "before " + what + ", event " + std::to_string(m_events) +
                      ": the table does not become active";
            return what;
        }
        if (key == Qt::Key_Space || key == Qt::Key_Return) {
            QWidget* focus = m_table.focusWidget();
            const std::pair<int, void (Game::*)()> buttons[] = {{kScrollButton, &Game::OnScroll},
                                                                {kOkButton, &Game::OnOkButton},
                                                                {kTakeButton, &Game::OnTake}};
            for (const auto& [control, handler] : buttons) {
                if (focus != m_table.GetDlgItem(control)) continue;
                what += " on " + std::to_string(control);
                if (!m_shadow.view().IsEnabled(control)) continue;
                ++m_totals.buttonKeyPresses;
                (m_shadow.game().*handler)();
            }
        }
        QTest::keyClick(m_table.windowHandle(), key);
        return what;
    }

    std::string MenuCommand(Command command, std::vector<QString>& expected) {
        ++m_totals.menuCommands;
        switch (command) {
        case Command::NewGame:
            ++m_totals.newGames;
            if (m_shadow.state().m_attackCount > 0) ++m_totals.newGamesMidRound;
            m_shadow.game().OnNewGame();
            m_checker.NewGame();
            break;
        case Command::Rules:
            expected.push_back(kRulesText);
            break;
        case Command::History:
            expected.push_back(QStringLiteral("History"));
            break;
        case Command::About:
            expected.push_back(QStringLiteral("About"));
            break;
        }
        const MenuPath& path = kMenuPaths[static_cast<int>(command)];
        const bool byKeys = m_choices.Below(2) == 0;
        const bool chosen = byKeys ? m_driver.ChooseMenuByKeys(path.menuKey, path.itemKey)
                                   : m_driver.ChooseMenu(path.command);
        const std::string what = std::string(path.item) + (byKeys ? " by keys" : " by mouse");
        if (!chosen && m_fault.empty())
            m_fault = what + ", event " + std::to_string(m_events) + ": no such menu item";
        return what;
    }

    void CheckOpened(const std::string& what, const std::vector<QString>& expected) {
        const std::vector<Opened> opened = m_closer.TakeOpened();
        std::vector<QString> shown;
        for (const Opened& window : opened) {
            shown.push_back(window.what);
            const bool dialog = window.what == u"History" || window.what == u"About";
            ++(dialog ? m_totals.dialogs : m_totals.boxes);
            if (!dialog) m_lastBox = window.what;
            if (window.what == u"There's no card here!") ++m_totals.emptyPlaceBoxes;
            if (window.what.startsWith(u"Wrong move")) ++m_totals.wrongMoveBoxes;
            if (window.what == kRulesText) ++m_totals.rulesBoxes;
            if (!window.tableVisible && m_fault.empty())
                m_fault = "\"" + window.what.toStdString() + "\" opened over no table, after " + what;
            if (!dialog && window.caption != QCoreApplication::applicationName() && m_fault.empty())
                m_fault = "the box \"" + window.what.toStdString() + "\" is captioned " +
                          window.caption.toStdString();
        }
        if (shown != expected && m_fault.empty()) {
            m_fault = "after " + what + ", event " + std::to_string(m_events) + ": opened";
            for (const QString& text : shown)
                m_fault += " \"" + text.toStdString() + "\"";
            m_fault += ", expected";
            for (const QString& text : expected)
                m_fault += " \"" + text.toStdString() + "\"";
        }
    }

    void Check(const std::string& what, int event) {
        const auto fail = [&](const std::string& problem) {
            m_fault = "after " + what + ", event " + std::to_string(event) + ": " + problem;
        };
        if (std::string error = m_checker.Check(m_shadow.state()); !error.empty()) return fail(error);
        if (std::string error = ViewShowsState(m_shadow.view(), m_shadow.state()); !error.empty())
            return fail(error);
        if (m_table.isVisible() == m_shadow.view().Closed())
            return fail(m_table.isVisible() ? "the window stayed open after the game ended"
                                            : "the window closed");
        if (!m_table.isVisible()) return;
        const QString shown = m_driver.Snapshot();
        const QString expected = m_shadow.Snapshot();
        if (shown != expected)
            return fail("the window shows\n  " + shown.toStdString() + "\nbut the rules showed\n  " +
                        expected.toStdString());
    }

    PseudoRandom m_decks;
    CTableDlg m_table;
    Shadow m_shadow;
    TableDriver m_driver;
    SeededChoices m_choices;
    ModalCloser m_closer;
    GameChecker m_checker;
    Totals& m_totals;
    int m_events = 0;
    QString m_lastBox;
    std::string m_fault;
};

TEST(WindowSoak, RandomInputKeepsTheWindowTrueToTheRules) {
    const std::uint64_t games = FromEnvironment("TARVO_WINDOW_SOAK_GAMES", 500);
    const std::uint64_t seed = FromEnvironment("TARVO_WINDOW_SOAK_SEED", 1);
    constexpr std::uint64_t kWarmGames = 50;

    // Links must never start a browser here: any attempt fails the soak.
    FakeOpener opener(LinkOutcome::OutOfResources);
    Totals totals;
    long warmResident = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t g = 0; g < games; ++g) {
        const std::string fault = SoakGame(seed + g, totals).Play();
        ASSERT_EQ(fault, "") << "game " << g << "; repeat it alone with TARVO_WINDOW_SOAK_SEED=" << seed + g
                             << " TARVO_WINDOW_SOAK_GAMES=1";
        if (g + 1 == kWarmGames) warmResident = ResidentKiB();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long endResident = ResidentKiB();
    EXPECT_EQ(opener.targets.size(), 0) << "a link was opened";

    const auto n = [](std::uint64_t value) { return static_cast<unsigned long long>(value); };
    std::printf(
        "%llu games, %llu events in %.1f s: %llu clicks on disabled buttons, %llu double clicks, "
        "%llu keys (%llu Space or Return presses on an enabled button), %llu menu commands, %llu new games "
        "(%llu in the middle of a round); %llu boxes (%llu on an empty place, %llu wrong moves, %llu Rules) "
        "and %llu History or About dialogs closed (%llu by OK, %llu by Enter, %llu by Escape)\n",
        n(games), n(totals.events), seconds, n(totals.disabledClicks), n(totals.doubleClicks), n(totals.keys),
        n(totals.buttonKeyPresses), n(totals.menuCommands), n(totals.newGames), n(totals.newGamesMidRound),
        n(totals.boxes), n(totals.emptyPlaceBoxes), n(totals.wrongMoveBoxes), n(totals.rulesBoxes),
        n(totals.dialogs), n(totals.closedByOk), n(totals.closedByEnter), n(totals.closedByEscape));
    if (games > kWarmGames) {
        std::printf("resident memory: %ld KiB after %llu games, %ld KiB after %llu: %+ld KiB%s\n",
                    warmResident, n(kWarmGames), endResident, n(games), endResident - warmResident,
                    kResidentMemoryTells ? "" : " (not checked: the sanitizer holds freed memory back)");
        if (kResidentMemoryTells) {
            EXPECT_LE(endResident - warmResident, 2L * 1024) << "resident memory grew, in KiB";
        }
    }
}

}  // namespace
