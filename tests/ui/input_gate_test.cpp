// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every way into the rules obeys the same checks: a screen reader's press
// acts at once or not at all and answers before any box it opens, a
// disabled button never clicks, and nothing acts behind a modal window.
// The rules are played alongside (the shadow) on the same clicks; after
// every step the window must show what they showed, and hold 36 cards.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "game/hand.h"
#include "game/resource_ids.h"
#include "res/menu/menu_template.h"
#include "tests/support/plain_player.h"
#include "tests/support/qt/accessible_press.h"
#include "tests/support/qt/close_as_user.h"
#include "tests/support/qt/fake_opener.h"
#include "tests/support/qt/menu_driver.h"
#include "tests/support/qt/modal_watch.h"
#include "tests/support/qt/opened_window.h"
#include "tests/support/qt/show_dialog.h"
#include "tests/support/qt/table_driver.h"
#include "tests/support/state_checks.h"
#include "ui/dialog_layer/picture_ctrl.h"
#include "ui/dialogs/about_dlg.h"
#include "ui/table/table_dlg.h"

namespace {

using namespace controls;

// Qt's own press of a push button clicks it some 100 ms after the call.
constexpr int kLongerThanAPress = 150;

QAccessibleInterface* ControlAccessible(const CDialog& dialog, int control) {
    return QAccessible::queryAccessibleInterface(dialog.GetDlgItem(control));
}

// A menu item as a screen reader finds it: a child of its menu.
QAccessibleInterface* MenuItemAccessible(const CDialog& dialog, int command) {
    QAction* action = dialog.Action(command);
    for (QObject* holder : action->associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(holder);
        if (!menu) continue;
        QAccessibleInterface* items = QAccessible::queryAccessibleInterface(menu);
        for (int i = 0; i < items->childCount(); ++i) {
            if (items->child(i)->object() == action) return items->child(i);
        }
    }
    return nullptr;
}

// A mouse click through the window system, which keeps it from a window
// behind a modal one.
void ClickInWindow(QWidget& window, QWidget* control) {
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      control->mapTo(&window, control->rect().center()));
}

// The cards the window shows: the four counters and the cards on the table.
int CardsShown(const TableDriver& driver) {
    int cards = 0;
    for (int counter : {kComputerCounter, kPlayerCounter, kDeckCounter, kTrashCounter})
        cards += driver.TextOf(counter).toInt();
    for (const auto& row : {kAttackPlaces, kDefencePlaces}) {
        for (int place : row)
            cards += driver.NumberIn(place) != pictures::kFelt;
    }
    return cards;
}

// The window against the shadow after a step, the shadow's record against
// the rules' invariants.
void ExpectTrueToTheRules(const TableDriver& driver, Shadow& shadow, GameChecker& checker,
                          const std::string& step) {
    SCOPED_TRACE("after " + step);
    EXPECT_EQ(checker.Check(shadow.state()), "");
    EXPECT_EQ(driver.Snapshot(), shadow.Snapshot());
    EXPECT_EQ(CardsShown(driver), 36);
}

// The plain player's moves until done holds or the game is over; false if
// it never holds.
template <class Done>
bool PlayUntil(TableDriver& driver, Shadow& shadow, Done done) {
    PlainPlayer player;
    for (int steps = 0; steps < 3000; ++steps) {
        if (done()) return true;
        if (shadow.view().Closed()) return false;
        PlayOnBoth(driver, shadow, player.Next(shadow.state(), shadow.view()));
    }
    return false;
}

// The result of the game that the plain player plays from seed.
std::string ResultOf(std::uint64_t seed) {
    Shadow shadow(seed);
    PlainPlayer player;
    for (int steps = 0; steps < 3000 && !shadow.view().Closed(); ++steps)
        Perform(shadow.game(), shadow.view(), player.Next(shadow.state(), shadow.view()));
    return shadow.view().Closed() ? shadow.view().Messages().back().text : std::string();
}

std::uint64_t SeedEndingIn(const std::string& result) {
    for (std::uint64_t seed = 1; seed <= 500; ++seed) {
        if (ResultOf(seed) == result) return seed;
    }
    return 0;
}

constexpr std::uint64_t kSeed = 1;

// A screen reader's press: of a button, of the player's place 0..5, of a
// menu item.
struct Press {
    enum Kind { Button, Place, MenuItem } kind;
    int id;
};

std::string Describe(const Press& press) {
    switch (press.kind) {
    case Press::Button:
        return "the press of button " + std::to_string(press.id);
    case Press::Place:
        return "the press of place " + std::to_string(press.id);
    case Press::MenuItem:
        return "the press of menu item " + std::to_string(press.id);
    }
    return {};
}

void PressInWindow(const CTableDlg& table, const Press& press) {
    switch (press.kind) {
    case Press::Button:
        EXPECT_TRUE(PressAccessible(ControlAccessible(table, press.id)));
        break;
    case Press::Place:
        EXPECT_TRUE(PressAccessible(ControlAccessible(table, kPlayerPlaces[press.id])));
        break;
    case Press::MenuItem:
        EXPECT_TRUE(PressAccessible(MenuItemAccessible(table, press.id)));
        break;
    }
}

// What the rules see of a press: a button clicks only while enabled.
void PressOnShadow(Shadow& shadow, GameChecker& checker, const Press& press) {
    Game& game = shadow.game();
    switch (press.kind) {
    case Press::Button:
        if (!shadow.view().IsEnabled(press.id)) return;
        if (press.id == kOkButton)
            game.OnOkButton();
        else if (press.id == kTakeButton)
            game.OnTake();
        else
            game.OnScroll();
        return;
    case Press::Place:
        game.OnHandPlace(press.id);
        return;
    case Press::MenuItem:
        if (press.id == commands::kNewGame) {
            game.OnNewGame();
            checker.NewGame();
        }
        return;
    }
}

struct Sequence {
    const char* name;
    std::vector<Press> presses;
    // All pressed before any is handled, as calls arriving together; else
    // each is handled before the next, all within 100 ms.
    bool together;
};

class PressSequence : public ::testing::TestWithParam<Sequence> {};

// The computer leads; then the presses. Each press acts once, in the order
// pressed, where a click at that moment would act: pressed together, the
// presses behind one that opens a box arrive while it is open, and are
// ignored.
TEST_P(PressSequence, EachPressActsOnceInItsTurnAndTheCardsStay36) {
    const Sequence& sequence = GetParam();
    PseudoRandom random(kSeed);
    CTableDlg table(&random);
    Shadow shadow(kSeed);
    TableDriver driver(table);
    GameChecker checker;
    BoxCloser closer;

    RunModal(table, [&] {
        checker.NewGame();
        ASSERT_TRUE(PlayUntil(driver, shadow, [&] { return shadow.view().IsEnabled(kTakeButton); }));
        ExpectTrueToTheRules(driver, shadow, checker, "the computer's lead");

        if (sequence.together) {
            for (const Press& press : sequence.presses)
                PressInWindow(table, press);
            const std::size_t boxes = shadow.view().Messages().size();
            for (const Press& press : sequence.presses) {
                if (shadow.view().Messages().size() > boxes || shadow.view().Closed()) break;
                PressOnShadow(shadow, checker, press);
            }
            QCoreApplication::processEvents();
            ExpectTrueToTheRules(driver, shadow, checker, "the presses");
        } else {
            for (const Press& press : sequence.presses) {
                PressInWindow(table, press);
                PressOnShadow(shadow, checker, press);
                QCoreApplication::processEvents();
                ExpectTrueToTheRules(driver, shadow, checker, Describe(press));
            }
        }
        QTest::qWait(kLongerThanAPress);
        ExpectTrueToTheRules(driver, shadow, checker, "a moment later");
    });
    std::vector<QString> expected;
    for (const auto& message : shadow.view().Messages())
        expected.push_back(QString::fromStdString(message.text));
    EXPECT_EQ(closer.Texts(), expected);
}

const Press kTake{Press::Button, kTakeButton};
const Press kNewGame{Press::MenuItem, commands::kNewGame};
const std::vector<Press> kTakeAndSixPlaces{kTake,
                                           {Press::Place, 0},
                                           {Press::Place, 1},
                                           {Press::Place, 2},
                                           {Press::Place, 3},
                                           {Press::Place, 4},
                                           {Press::Place, 5}};

INSTANTIATE_TEST_SUITE_P(AfterTheComputersLead, PressSequence,
                         ::testing::Values(Sequence{"TakeThenNewGameTogether", {kTake, kNewGame}, true},
                                           Sequence{"TakeThenNewGameOneByOne", {kTake, kNewGame}, false},
                                           Sequence{"TakeThenTheSixPlacesTogether", kTakeAndSixPlaces, true},
                                           Sequence{"TakeThenTheSixPlacesOneByOne", kTakeAndSixPlaces,
                                                    false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A press answers its caller before the box its click opens runs: the box
// opens only once the caller's call has returned.
TEST(AccessiblePress, ReturnsBeforeTheBoxItsClickOpens) {
    struct Case {
        const char* name;
        Press press;
        QString box;
    };
    const Case cases[] = {
        {"a wrong move", {Press::Place, 0}, QString()},
        {"Rules", {Press::MenuItem, commands::kRules}, QStringLiteral("Sorry, not implemented yet :(")},
        {"History", {Press::MenuItem, commands::kHistory}, QStringLiteral("ChangeLog")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PseudoRandom random(kSeed);
        CTableDlg table(&random);
        Shadow shadow(kSeed);
        TableDriver driver(table);
        GameChecker checker;
        std::vector<QString> opened;
        ModalWatch watch([&](QWidget* window) {
            if (window == &table) return true;
            auto* box = qobject_cast<QMessageBox*>(window);
            opened.push_back(box ? box->text() : window->windowTitle());
            CloseAsUser(window, CloseBy::Escape);
            return true;
        });
        RunModal(table, [&] {
            checker.NewGame();
            ASSERT_TRUE(PlayUntil(driver, shadow, [&] { return shadow.view().IsEnabled(kOkButton); }));
            QString box = c.box;
            if (c.press.kind == Press::Place) {
                // A card whose rank is not on the table: a wrong move.
                const GameState& s = shadow.state();
                const unsigned ranks = TableRanks(s);
                int place = -1;
                for (int k = 0; k < 6 && place < 0; ++k) {
                    const Card& card = s.m_playerHand[s.m_handPage * 6 + k];
                    if (card.picture != s.m_emptyPicture && !RankOnTable(s, ranks, card)) place = k;
                }
                ASSERT_GE(place, 0) << "every card fits";
                // A gesture of its own, not the echo of the clicks that
                // played up to here.
                QTest::qWait(static_cast<int>(CPictureCtrl::kEchoOfAGesture.count()));
                PressInWindow(table, {Press::Place, place});
                PressOnShadow(shadow, checker, {Press::Place, place});
                box = QString::fromStdString(shadow.view().Messages().back().text);
            } else {
                PressInWindow(table, c.press);
            }
            EXPECT_TRUE(opened.empty()) << "the box ran inside the press";
            EXPECT_EQ(QApplication::activeModalWidget(), &table);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !opened.empty(); })) << "the press did nothing";
            EXPECT_EQ(opened, std::vector<QString>{box});
            ExpectTrueToTheRules(driver, shadow, checker, "the box");
        });
    }
}

constexpr int kGo = 10;
constexpr int kDo = 500;
constexpr res::MenuItem kItems[] = {{"&Do", kDo}};
constexpr res::MenuPopup kPopups[] = {{"&Test", kItems}};
constexpr res::MenuTemplate kMenu{kPopups};
constexpr res::ControlTemplate kControls[] = {
    res::ButtonControl(kGo, 5, 5, 40, 14, res::style::kTabStop, "&Go")};
constexpr res::DialogTemplate kGateDialog{"Gate", 100, 40, 0, &kMenu, kControls};

class CommandLog : public CDialog {
public:
    explicit CommandLog(QWidget* parent = nullptr) : CDialog(kGateDialog, parent) {}
    std::vector<int> commands;

protected:
    void OnCommand(int id) override { commands.push_back(id); }
};

// A click asked for while the button or item is enabled arrives only
// while it still is: Qt's own animated click lands 100 ms later, a
// screen reader's press just after its call.
TEST(AskedForClick, ArrivesOnlyIfItsControlIsStillEnabled) {
    struct Case {
        const char* name;
        int command;
        std::function<void(CommandLog&)> ask;
        std::function<void(CommandLog&, bool)> enable;
    };
    const auto enableGo = [](CommandLog& dialog, bool on) { dialog.GetDlgItem(kGo)->setEnabled(on); };
    const Case cases[] = {
        {"Qt's animated click", kGo,
         [](CommandLog& dialog) { dialog.GetDlgItem<QPushButton>(kGo)->animateClick(); }, enableGo},
        {"a press of the button", kGo,
         [](CommandLog& dialog) { EXPECT_TRUE(PressAccessible(ControlAccessible(dialog, kGo))); }, enableGo},
        {"a press of the menu item", kDo,
         [](CommandLog& dialog) { EXPECT_TRUE(PressAccessible(MenuItemAccessible(dialog, kDo))); },
         [](CommandLog& dialog, bool on) { dialog.Action(kDo)->setEnabled(on); }},
    };
    for (const Case& c : cases) {
        for (const bool disabledMeanwhile : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (disabledMeanwhile ? ", disabled meanwhile" : ""));
            CommandLog dialog;
            ASSERT_TRUE(ShowOnScreen(dialog));
            c.ask(dialog);
            EXPECT_TRUE(dialog.commands.empty()) << "clicked inside the call";
            if (disabledMeanwhile) c.enable(dialog, false);
            QTest::qWait(kLongerThanAPress);
            EXPECT_EQ(dialog.commands, disabledMeanwhile ? std::vector<int>{} : std::vector<int>{c.command});

            // Asked for while disabled, nothing comes, enabled later or not.
            dialog.commands.clear();
            c.enable(dialog, false);
            c.ask(dialog);
            c.enable(dialog, true);
            QTest::qWait(kLongerThanAPress);
            EXPECT_TRUE(dialog.commands.empty());
        }
    }
}

// A window beside a modal dialog is behind a box only where Qt keeps the
// mouse from it: a box modal to the application blocks every window, one
// modal to the dialog blocks the windows the dialog owns but not a window
// of its own. Clicks and presses follow the same rule.
TEST(BesideAModalDialog, AWindowTakesItsClicksUnlessABoxBlocksIt) {
    struct Case {
        const char* name;
        bool owned;
        Qt::WindowModality box;
        bool arrives;
    };
    const Case cases[] = {
        {"owned by the dialog, no box", true, Qt::NonModal, true},
        {"owned by the dialog, a box modal to the dialog", true, Qt::WindowModal, false},
        {"owned by the dialog, a box modal to the application", true, Qt::ApplicationModal, false},
        {"a window of its own, no box", false, Qt::NonModal, true},
        {"a window of its own, a box modal to the dialog", false, Qt::WindowModal, true},
        {"a window of its own, a box modal to the application", false, Qt::ApplicationModal, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommandLog modal;
        RunModal(modal, [&] {
            CommandLog beside(c.owned ? &modal : nullptr);
            ASSERT_TRUE(ShowOnScreen(beside));
            QDialog over(&modal);
            if (c.box != Qt::NonModal) {
                over.setWindowModality(c.box);
                over.show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&over));
            }
            ClickInWindow(beside, beside.GetDlgItem(kGo));
            EXPECT_TRUE(PressAccessible(ControlAccessible(beside, kGo)));
            QCoreApplication::processEvents();
            EXPECT_EQ(beside.commands, (c.arrives ? std::vector<int>{kGo, kGo} : std::vector<int>{}));
            // Behind the box or not, the dialog's own clicks never arrive.
            EXPECT_TRUE(PressAccessible(ControlAccessible(modal, kGo)));
            QCoreApplication::processEvents();
            EXPECT_EQ(modal.commands, (c.box == Qt::NonModal ? std::vector<int>{kGo} : std::vector<int>{}));
            over.hide();
        });
    }
}

// The press of a button and of a menu item is the dialog layer's own; the
// rest of what a screen reader reads of them is as Qt tells it.
TEST(AccessiblePress, ButtonsAndMenuItemsStillTellWhatTheyAre) {
    CommandLog dialog;
    ASSERT_TRUE(ShowOnScreen(dialog));
    QAccessibleInterface* button = ControlAccessible(dialog, kGo);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), u"Go");
    EXPECT_EQ(button->text(QAccessible::Accelerator), u"Alt+G");
    EXPECT_TRUE(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    dialog.GetDlgItem(kGo)->setEnabled(false);
    EXPECT_FALSE(
        button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    EXPECT_TRUE(button->state().disabled);

    QAccessibleInterface* item = MenuItemAccessible(dialog, kDo);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->role(), QAccessible::MenuItem);
    EXPECT_EQ(item->text(QAccessible::Name), u"Do");
    EXPECT_EQ(item->text(QAccessible::Accelerator), u"Alt+D");
    EXPECT_EQ(item->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    EXPECT_EQ(item->parent()->object(), dialog.MenuBar()->actions().at(0)->menu());
    EXPECT_EQ(item->parent()->indexOfChild(item), 0);
}

// The modal windows that open over the table.
enum class Over { WrongMove, Rules, History, About, LinkError, YouHaveWon, ComputerHasWon, NoWinner };

// The ways into the rules.
enum class Way {
    MouseOnPlace,
    MouseOnButton,
    SpaceOnButton,
    Mnemonic,
    PressOnPlace,
    PressOnButton,
    PressOnMenuItem
};

const char* ResultText(Over over) {
    switch (over) {
    case Over::YouHaveWon:
        return "You have won";
    case Over::ComputerHasWon:
        return "Computer has won";
    case Over::NoWinner:
        return "No winner this time";
    default:
        return nullptr;
    }
}

bool IsTheWindow(Over over, QWidget* window) {
    const QString what = WhatIs(window);
    switch (over) {
    case Over::WrongMove:
        return what.startsWith(u"Wrong move");
    case Over::Rules:
        return what == u"Sorry, not implemented yet :(";
    case Over::History:
        return what == u"History";
    case Over::About:
        return what == u"About";
    case Over::LinkError:
        return qobject_cast<QMessageBox*>(window) && window->parentWidget() &&
               qobject_cast<CAboutDlg*>(window->parentWidget()->window());
    default:
        return what == QLatin1String(ResultText(over));
    }
}

// The button a click would act on now: OK, else Take, else Scroll.
int ButtonToTry(const TableDriver& driver) {
    for (int button : {kOkButton, kTakeButton, kScrollButton}) {
        if (driver.Enabled(button)) return button;
    }
    return kTakeButton;
}

// The way in, once, while a modal window is over the table. Mouse and keys
// arrive through the window system, as a user's do.
void TryWay(Way way, CTableDlg& table, const TableDriver& driver) {
    const int button = ButtonToTry(driver);
    table.GetDlgItem(button)->setFocus();
    switch (way) {
    case Way::MouseOnPlace:
        ClickInWindow(table, driver.Place(kPlayerPlaces[0]));
        break;
    case Way::MouseOnButton:
        ClickInWindow(table, table.GetDlgItem(button));
        break;
    case Way::SpaceOnButton:
        QTest::keyClick(table.windowHandle(), Qt::Key_Space);
        break;
    case Way::Mnemonic:
        PressWithAlt(table.windowHandle(), Qt::Key_F);
        if (QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 50))
            QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_N);
        break;
    case Way::PressOnPlace:
        EXPECT_TRUE(PressAccessible(ControlAccessible(table, kPlayerPlaces[0])));
        break;
    case Way::PressOnButton:
        EXPECT_TRUE(PressAccessible(ControlAccessible(table, button)));
        break;
    case Way::PressOnMenuItem:
        EXPECT_TRUE(PressAccessible(MenuItemAccessible(table, commands::kNewGame)));
        break;
    }
}

class BehindAModalWindow : public ::testing::TestWithParam<std::tuple<Over, Way>> {};

// While the window is over the table, the way in is tried; the table must
// not change and no window open behind it. The window is then closed, the
// game goes on as the rules played it without that input.
TEST_P(BehindAModalWindow, NothingActs) {
    const auto [over, way] = GetParam();
    const char* result = ResultText(over);
    const std::uint64_t seed = result ? SeedEndingIn(result) : kSeed;
    ASSERT_NE(seed, 0u) << "no game ends so";

    FakeOpener opener(LinkOutcome::FileNotFound);
    PseudoRandom random(seed);
    CTableDlg table(&random);
    Shadow shadow(seed);
    TableDriver driver(table);
    GameChecker checker;
    std::vector<QString> opened;
    bool tried = false;
    ModalWatch watch([&](QWidget* window) {
        if (window == &table) return true;
        opened.push_back(WhatIs(window));
        if (!tried && IsTheWindow(over, window)) {
            tried = true;
            const QString before = driver.Snapshot();
            const std::size_t windows = opened.size();
            TryWay(way, table, driver);
            QTest::qWait(kLongerThanAPress);
            EXPECT_EQ(driver.Snapshot(), before)
                << "the table changed behind " << opened.back().toStdString();
            EXPECT_EQ(opened.size(), windows) << "a window opened: " << opened.back().toStdString();
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu opened";
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        } else if (over == Over::LinkError && qobject_cast<CAboutDlg*>(window)) {
            // The failed open shows its box over the dialog, inside the click.
            QWidget* link = qobject_cast<CDialog*>(window)->GetDlgItem(kWebLink);
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                              link->mapTo(window, link->rect().center()));
        }
        CloseAsUser(window, CloseBy::OkButton);
        return true;
    });

    RunModal(table, [&] {
        checker.NewGame();
        if (result) {
            PlayUntil(driver, shadow, [] { return false; });
            return;
        }
        ASSERT_TRUE(PlayUntil(driver, shadow, [&] { return shadow.view().IsEnabled(kOkButton); }));
        switch (over) {
        case Over::WrongMove: {
            const GameState& s = shadow.state();
            const unsigned ranks = TableRanks(s);
            for (int k = 0; k < 6; ++k) {
                const Card& card = s.m_playerHand[s.m_handPage * 6 + k];
                if (card.picture != s.m_emptyPicture && !RankOnTable(s, ranks, card)) {
                    PlayOnBoth(driver, shadow, {Action::HandPlace, k});
                    break;
                }
            }
            break;
        }
        case Over::Rules:
            driver.ChooseMenu(commands::kRules);
            break;
        case Over::History:
            driver.ChooseMenu(commands::kHistory);
            break;
        case Over::About:
        case Over::LinkError:
            driver.ChooseMenu(commands::kAbout);
            break;
        default:
            break;
        }
        QTest::qWait(kLongerThanAPress);
        ExpectTrueToTheRules(driver, shadow, checker, "the window closed");
    });

    EXPECT_TRUE(tried) << "the window never opened";
    if (result) {
        EXPECT_TRUE(shadow.view().Closed());
        EXPECT_EQ(std::count(opened.begin(), opened.end(), QLatin1String(result)), 1) << "one result";
    }
}

std::string OverName(Over over) {
    switch (over) {
    case Over::WrongMove:
        return "WrongMove";
    case Over::Rules:
        return "Rules";
    case Over::History:
        return "History";
    case Over::About:
        return "About";
    case Over::LinkError:
        return "LinkError";
    case Over::YouHaveWon:
        return "YouHaveWon";
    case Over::ComputerHasWon:
        return "ComputerHasWon";
    case Over::NoWinner:
        return "NoWinner";
    }
    return {};
}

std::string WayName(Way way) {
    switch (way) {
    case Way::MouseOnPlace:
        return "MouseOnPlace";
    case Way::MouseOnButton:
        return "MouseOnButton";
    case Way::SpaceOnButton:
        return "SpaceOnButton";
    case Way::Mnemonic:
        return "Mnemonic";
    case Way::PressOnPlace:
        return "PressOnPlace";
    case Way::PressOnButton:
        return "PressOnButton";
    case Way::PressOnMenuItem:
        return "PressOnMenuItem";
    }
    return {};
}

INSTANTIATE_TEST_SUITE_P(EachWayByEachWindow, BehindAModalWindow,
                         ::testing::Combine(::testing::Values(Over::WrongMove, Over::Rules, Over::History,
                                                              Over::About, Over::LinkError, Over::YouHaveWon,
                                                              Over::ComputerHasWon, Over::NoWinner),
                                            ::testing::Values(Way::MouseOnPlace, Way::MouseOnButton,
                                                              Way::SpaceOnButton, Way::Mnemonic,
                                                              Way::PressOnPlace, Way::PressOnButton,
                                                              Way::PressOnMenuItem)),
                         [](const auto& info) {
                             return OverName(std::get<0>(info.param)) + "_" +
                                    WayName(std::get<1>(info.param));
                         });

}  // namespace
