// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtCore/private/qobject_p.h>
#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/resource_ids.h"
#include "res/menu/menu_template.h"
#include "tests/support/qt/menu_driver.h"
#include "tests/support/qt/show_dialog.h"
#include "tests/support/qt/table_driver.h"
#include "ui/dialog_layer/dialog.h"
#include "ui/dialog_layer/message_box.h"
#include "ui/dialog_layer/picture_ctrl.h"

using namespace Qt::StringLiterals;

namespace {

using namespace res;
using namespace res::style;

// Drives small dialogs built from templates by mouse, keys and menu, and checks what the dialog
// layer makes of it. A button, a clickable picture or a menu item sends its number to OnCommand,
// where the two subclasses below record it; the number given to EndDialog comes back as the result
// of RunModal. Some tests run a dialog modally and act on it from a callback, others just show or
// create it and look at its widgets. Tests of the focus need the window active first, as the
// application has no focus widget without one.
constexpr int kGo = 10;
constexpr int kStatus = 11;
constexpr int kPlace = 12;
constexpr int kStill = 13;
constexpr int kMenuCommand = 500;

// The keyboard tests open the menu with T and choose the item with D, so these two mnemonics must
// stay in step with the keys they press.
constexpr MenuItem kItems[] = {{"&Do", kMenuCommand}};
constexpr MenuPopup kPopups[] = {{"&Test", kItems}};
constexpr MenuTemplate kMenu{kPopups};

// The two pictures differ in kNotify, so a click on kPlace sends a command and one on kStill does
// not. The two "Save && go" labels differ in kNoPrefix alone and have no number of their own; they
// are found by their text.
constexpr ControlTemplate kControls[] = {
    ButtonControl(kGo, 5, 5, 40, 14, kTabStop, "&Go"),
    TextControl(kStatus, 5, 25, 60, 8, 0, "idle"),
    PictureControl(kPlace, 70, 5, 46, 58, kSunken | kNotify, pictures::kFelt),
    PictureControl(kStill, 120, 5, 46, 58, kModalFrame, pictures::kMarbledBack),
    TextControl(kNoId, 5, 40, 60, 8, 0, "Save && go"),
    TextControl(kNoId, 5, 50, 60, 8, kNoPrefix, "Save && go"),
    ButtonControl(kIdOk, 5, 70, 40, 14, kTabStop | kDefaultButton, "OK"),
};

constexpr DialogTemplate kTestDialog{"Test", 180, 90, 0, &kMenu, kControls};

// Ends itself from inside the Go handler, then carries on: a text, a
// second end with another result, a modal box.
class EndingDialog : public CDialog {
public:
    EndingDialog() : CDialog(kTestDialog) {}
    std::vector<int> commands;

protected:
    // The number is recorded before anything else, so a test sees the command even when handling
    // it ends the dialog.
    void OnCommand(int id) override {
        commands.push_back(id);
        if (id == kGo) {
            EndDialog(5);
            // The result 7 must be dropped: the run has its result, 5, from the line above.
            EndDialog(7);
            SetDlgItemText(kStatus, u"after the end"_s);
            // The box runs an event loop of its own while this handler is still on the stack,
            // which is where a dialog that closes too early would vanish from under its box.
            ShowMessageBox(this, u"a later box"_s);
            return;
        }
        // Other numbers get the standard handling, which ends the dialog for OK and leaves it open
        // for the picture and the menu item.
        CDialog::OnCommand(id);
    }
};

// None of these numbers occurs in kTestDialog, so a test may look them up in either dialog and
// gets null in that one.
constexpr int kFirst = 20;
constexpr int kSecond = 21;
constexpr int kThird = 22;

// Three buttons that take the focus in this order, created disabled, and
// a clickable picture that never takes it.
constexpr ControlTemplate kButtons[] = {
    ButtonControl(kFirst, 5, 5, 40, 14, kTabStop | kDisabled, "First"),
    PictureControl(kPlace, 50, 5, 46, 58, kSunken | kNotify, pictures::kFelt),
    ButtonControl(kSecond, 100, 5, 40, 14, kTabStop | kDisabled, "Second"),
    ButtonControl(kThird, 145, 5, 40, 14, kTabStop | kDisabled, "Third"),
};

constexpr DialogTemplate kButtonsDialog{"Buttons", 190, 70, 0, nullptr, kButtons};

TEST(DialogUnits, MapToOneAndAHalfByOneAndFiveEighthsPixels) {
    EXPECT_EQ(MapDialogRect(0, 0, 46, 58).size(), QSize(69, 94));
    EXPECT_EQ(MapDialogRect(7, 254, 46, 58), QRect(11, 413, 69, 94));
    EXPECT_EQ(MapDialogRect(0, 0, 423, 319).size(), QSize(635, 518));
}

// The click runs the whole Go handler: two ends, a text, a box. The text set after the end must be
// there and the owner still visible behind the box, which shows that the dialog closes when the
// handler returns and not before.
TEST(Dialog, EndInsideAHandlerWaitsForTheHandlerAndItsLaterBox) {
    EndingDialog dialog;
    BoxCloser closer;
    const int result =
        RunModal(dialog, [&] { QTest::mouseClick(dialog.GetDlgItem<QAbstractButton>(kGo), Qt::LeftButton); });
    EXPECT_EQ(result, 5) << "the first end counts";
    ASSERT_EQ(closer.Boxes().size(), 1u);
    EXPECT_TRUE(closer.Boxes()[0].ownerVisible) << "closed inside the later box";
    EXPECT_EQ(dialog.GetDlgItemText(kStatus), u"after the end"_s);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(Dialog, EndOutsideAnyHandlerEndsAtOnce) {
    CDialog dialog(kTestDialog);
    const int result = RunModal(dialog, [&] {
        dialog.EndDialog(3);
        // Checked inside the callback, right after the call: with no handler running, the dialog
        // is hidden by the time EndDialog returns.
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(result, 3);
}

TEST(Dialog, EscapeAndTheCloseBoxEndWithCancel) {
    {
        CDialog dialog(kTestDialog);
        EXPECT_EQ(RunModal(dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); }), kIdCancel);
    }
    {
        CDialog dialog(kTestDialog);
        // Closing the window's handle goes the way of the close button in the title bar, not
        // through a key or a command of the test.
        EXPECT_EQ(RunModal(dialog, [&] { dialog.windowHandle()->close(); }), kIdCancel);
    }
}

// Keys go to the window, which hands them to its focus, as a keyboard's do.
TEST(Dialog, EscapeEndsTheRunAfterTheMenuWasUsedByKeys) {
    struct Case {
        const char* name;
        Qt::Key inMenu;
        std::vector<int> commands;
    };
    const Case cases[] = {
        {"menu closed by Escape", Qt::Key_Escape, {}},
        {"item chosen by its mnemonic", Qt::Key_D, {kMenuCommand}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EndingDialog dialog;
        EXPECT_EQ(
            RunModal(dialog,
                     [&] {
                         // A key sent to the dialog widget would reach it whatever has the focus;
                         // sent to the window, it goes astray if the menu leaves the focus in the
                         // wrong place.
                         QWindow* window = dialog.windowHandle();
                         ASSERT_TRUE(QTest::qWaitForWindowActive(window));
                         QWidget* focused = QApplication::focusWidget();
                         ASSERT_NE(focused, nullptr);
                         ASSERT_TRUE(ChooseMenuByKeys(&dialog, Qt::Key_T, c.inMenu));
                         EXPECT_EQ(dialog.commands, c.commands);
                         // The focus may come back some events after the menu has closed, so this
                         // waits for it instead of looking once.
                         EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == focused; }))
                             << "the focus is back where it was";
                         // This Escape must reach the dialog. If the closed menu still held the
                         // keys, the run would not end with kIdCancel here.
                         QTest::keyClick(window, Qt::Key_Escape);
                         EXPECT_FALSE(dialog.isVisible());
                     }),
            kIdCancel);
    }
}

// The connections of a menu's window to the application's focus tracking,
// which Qt 6.4 makes once more at every opening (see CreateMenuBar).
TEST(Dialog, AMenuOpenedAgainAndAgainKeepsOneFocusConnection) {
    CDialog dialog(kTestDialog);
    RunModal(dialog, [&] {
        QMenu* menu = dialog.MenuBar()->actions().at(0)->menu();
        for (int i = 0; i < 10; ++i)
            ASSERT_TRUE(ChooseMenuByKeys(&dialog, Qt::Key_T, Qt::Key_Escape));
        // The menu gets its window handle when it is first shown, so it is looked up after the
        // openings.
        ASSERT_NE(menu->windowHandle(), nullptr);
        // The list has an entry for each connection, so the same receiver connected ten times
        // counts ten. It comes from Qt's private header, and the signal is named by its bare
        // signature, without the SIGNAL macro.
        const QObjectList receivers =
            QObjectPrivate::get(menu->windowHandle())->receiverList("focusObjectChanged(QObject*)");
        EXPECT_LE(receivers.count(qApp), 1);
        dialog.EndDialog(kIdCancel);
    });
}

TEST(Dialog, TheFocusStaysOnAnEnabledControl) {
    struct Change {
        int control;
        bool on;
    };
    struct Case {
        const char* name;
        std::vector<int> enabled;  // before, in this order
        int focused;               // before; 0 for none
        Change change;
        int expected;  // 0 for none
    };
    // The next control is sought in template order, round the end, and among enabled ones: with
    // First and Third enabled, disabling Third gives First, and disabling First passes over Second
    // to Third.
    const Case cases[] = {
        {"enabled while none has it: takes it", {}, 0, {kSecond, true}, kSecond},
        {"enabled while another has it: leaves it", {kFirst}, kFirst, {kThird, true}, kFirst},
        {"focused one disabled: the next takes it",
         {kFirst, kSecond, kThird},
         kSecond,
         {kSecond, false},
         kThird},
        {"the last one disabled: wraps to the first", {kFirst, kThird}, kThird, {kThird, false}, kFirst},
        {"a disabled one is passed over", {kFirst, kThird}, kFirst, {kFirst, false}, kThird},
        {"the only one disabled: none has it", {kSecond}, kSecond, {kSecond, false}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDialog dialog(kButtonsDialog);
        ASSERT_TRUE(ShowOnScreen(dialog));
        ASSERT_TRUE(Activate(&dialog));
        // Enabling the first of them already gives it the focus, as the first case shows; the line
        // after moves it to where the case wants it.
        for (int id : c.enabled)
            dialog.GetDlgItem(id)->setEnabled(true);
        if (c.focused) dialog.GetDlgItem(c.focused)->setFocus(Qt::TabFocusReason);
        // Makes sure of the starting point, so that a failure below is due to the change and not
        // to the setup.
        ASSERT_EQ(QApplication::focusWidget(), c.focused ? dialog.GetDlgItem(c.focused) : nullptr);

        dialog.GetDlgItem(c.change.control)->setEnabled(c.change.on);
        // No events are processed between the change and this check, so the focus has to move
        // within setEnabled itself.
        EXPECT_EQ(QApplication::focusWidget(), c.expected ? dialog.GetDlgItem(c.expected) : nullptr);
    }
}

TEST(Dialog, TheStandardOkButtonAndEnterEndWithOk) {
    {
        CDialog dialog(kTestDialog);
        EXPECT_EQ(
            RunModal(dialog,
                     [&] { QTest::mouseClick(dialog.GetDlgItem<QAbstractButton>(kIdOk), Qt::LeftButton); }),
            kIdOk);
    }
    {
        CDialog dialog(kTestDialog);
        // The key goes to the dialog itself and not to a focused button, so it is the default
        // button that answers.
        EXPECT_EQ(RunModal(dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Return); }), kIdOk);
    }
}

// Records every command, ending nothing.
class RecordingDialog : public CDialog {
public:
    explicit RecordingDialog(const DialogTemplate& dialog) : CDialog(dialog) {}
    std::vector<int> commands;

protected:
    // CDialog's handling is left out on purpose of the test: even the OK button just leaves its
    // number, and the dialog stays open.
    void OnCommand(int id) override { commands.push_back(id); }
};

TEST(Dialog, ReturnAndEnterPressTheFocusedButtonAsSpaceDoes) {
    struct Case {
        const char* name;
        const DialogTemplate& dialog;
        int focused;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"Return, no default button", kButtonsDialog, kSecond, Qt::Key_Return, {}, {kSecond}},
        {"Enter of the keypad", kButtonsDialog, kThird, Qt::Key_Enter, Qt::KeypadModifier, {kThird}},
        {"Space", kButtonsDialog, kSecond, Qt::Key_Space, {}, {kSecond}},
        {"Return beside a default button", kTestDialog, kGo, Qt::Key_Return, {}, {kGo}},
        {"Return with nothing focused goes to the default", kTestDialog, 0, Qt::Key_Return, {}, {kIdOk}},
        {"Return with Alt is no press", kButtonsDialog, kSecond, Qt::Key_Return, Qt::AltModifier, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDialog dialog(c.dialog);
        ASSERT_TRUE(ShowOnScreen(dialog));
        ASSERT_TRUE(Activate(&dialog));
        for (int id : {kFirst, kSecond, kThird}) {
            // The buttons of kButtonsDialog are created disabled and could not take the focus;
            // kTestDialog has none of them and is passed over.
            if (QWidget* button = dialog.GetDlgItem(id)) button->setEnabled(true);
        }
        // A dialog may give a control the focus when it is shown, so the case with nothing focused
        // has to clear it.
        if (c.focused)
            dialog.GetDlgItem(c.focused)->setFocus(Qt::TabFocusReason);
        else if (QWidget* focus = dialog.focusWidget())
            focus->clearFocus();
        // Sent to the window, which hands the key to the focused control, or to the dialog when
        // there is none.
        QTest::keyClick(dialog.windowHandle(), c.key, c.modifiers);
        EXPECT_EQ(dialog.commands, c.expected);
    }
}

TEST(Dialog, ButtonsNotifyingPicturesAndMenuItemsSendTheirCommands) {
    EndingDialog dialog;
    ASSERT_TRUE(ShowOnScreen(dialog));

    QTest::mouseClick(dialog.GetDlgItem(kPlace), Qt::LeftButton);
    QTest::mouseClick(dialog.GetDlgItem(kStill), Qt::LeftButton);
    QMenu* menu = dialog.MenuBar()->actions().at(0)->menu();
    menu->actions().at(0)->trigger();
    // Both clicks came before the menu item, so the list also shows that the picture without
    // kNotify sent nothing.
    EXPECT_EQ(dialog.commands, (std::vector<int>{kPlace, kMenuCommand}));
    // The item is found by the command it sends; a control's number is none.
    EXPECT_EQ(dialog.Action(kMenuCommand), menu->actions().at(0));
    EXPECT_EQ(dialog.Action(kGo), nullptr);
}

TEST(Dialog, ControlsFollowTheirTemplate) {
    CDialog dialog(kTestDialog);
    // Create makes the controls without showing the window, so what is read up to the show holds
    // for a hidden dialog.
    dialog.Create();
    EXPECT_EQ(dialog.windowTitle(), u"Test"_s);
    EXPECT_EQ(dialog.GetDlgItemText(kStatus), u"idle"_s);
    // Two labels carry kNoId, yet it is not a number to find a control by.
    EXPECT_EQ(dialog.GetDlgItem(kNoId), nullptr);

    // A picture appears with the window, inside its borders, at its own size.
    auto* place = dialog.GetDlgItem<CPictureCtrl>(kPlace);
    EXPECT_TRUE(place->pixmap().isNull());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_FALSE(place->pixmap().isNull());
    EXPECT_EQ(place->contentsRect().size(), QSize(69, 94));
    // 70 units across are 105 pixels; 5 down are 8.125, rounded to 8.
    EXPECT_EQ(place->pos(), QPoint(105, 8));
    auto* framed = dialog.GetDlgItem<CPictureCtrl>(kStill);
    // kModalFrame is 3 pixels wide on each side, so the control grows by 6 both ways and the
    // picture keeps its 69 x 94.
    EXPECT_EQ(framed->size(), QSize(69 + 6, 94 + 6));

    EXPECT_EQ(dialog.GetDlgItem(kGo)->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(place->focusPolicy(), Qt::NoFocus);
    auto* ok = dialog.GetDlgItem<QPushButton>(kIdOk);
    auto* go = dialog.GetDlgItem<QPushButton>(kGo);
    EXPECT_TRUE(ok->isDefault());
    // A QPushButton in a dialog is autoDefault unless told otherwise, and Go would then become the
    // default whenever it has the focus.
    EXPECT_FALSE(go->isDefault() || go->autoDefault());

    // A label marks a mnemonic with &, unless it shows & as typed.
    QStringList labels;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text().startsWith(u"Save"_s)) labels.append(label->text());
    }
    // The order in which the labels are found does not matter: a space sorts before &, so the text
    // with the single & comes first.
    labels.sort();
    EXPECT_EQ(labels, (QStringList{u"Save & go"_s, u"Save && go"_s}));
}

// The rings of a place's styles, outermost first, each as the QFrame of
// its shape draws itself, filled as a window is.
QPixmap FramesAsTheStyleDrawsThem(unsigned styles, QSize size, const QPalette& palette) {
    struct Ring {
        unsigned style;
        int frame;
        int width;
        QPalette::ColorRole colour;
    };
    // The order is the nesting, so a ring moved here moves inwards or outwards in the picture.
    // kModalFrame has two rings, a raised one of 2 pixels and a flat one of 1 inside it, 3
    // together.
    const Ring rings[] = {
        {kModalFrame, QFrame::WinPanel | QFrame::Raised, 2, QPalette::WindowText},
        {kModalFrame, QFrame::Box | QFrame::Plain, 1, QPalette::Button},
        {kClientEdge, QFrame::WinPanel | QFrame::Sunken, 2, QPalette::WindowText},
        {kSunken, QFrame::Panel | QFrame::Sunken, 1, QPalette::WindowText},
        {kBorder, QFrame::Box | QFrame::Plain, 1, QPalette::WindowText},
    };
    QWidget outside;
    outside.setPalette(palette);
    outside.setAutoFillBackground(true);
    outside.resize(size);
    QWidget* parent = &outside;
    QRect inside(QPoint(), size);  // in the parent's coordinates
    for (const Ring& ring : rings) {
        if (!(styles & ring.style)) continue;
        // Each frame is a child of the one around it, and the outermost a child of the local
        // widget, which deletes them all when it goes.
        auto* frame = new QFrame(parent);
        frame->setFrameStyle(ring.frame);
        frame->setLineWidth(ring.width);
        frame->setForegroundRole(ring.colour);
        frame->setGeometry(inside);
        // What is left for the next ring, counted from the corner of this frame, its parent: 79 x
        // 104 less a ring of 2 leaves 75 x 100 at (2, 2).
        inside = QRect(QPoint(), inside.size()).adjusted(ring.width, ring.width, -ring.width, -ring.width);
        parent = frame;
    }
    return outside.grab();
}

// Every border lies around the picture, never over it, also at a device
// pixel ratio of 2 (ui.Dialog.BordersAtScaleTwo).
TEST(Dialog, BordersLieAroundThePicture) {
    struct Case {
        const char* name;
        unsigned styles;
        int width;  // on each side
    };
    // The widths are the sums of the rings: client edge 2 and sunken 1 make 3, and all four styles
    // make 3 + 2 + 1 + 1 = 7.
    const Case cases[] = {
        {"none", 0, 0},
        {"sunken", kSunken, 1},
        {"flat line", kBorder, 1},
        {"client edge and sunken, a table place", kClientEdge | kSunken, 3},
        {"raised double, the deck", kModalFrame, 3},
        {"raised double and client edge, the trash", kModalFrame | kClientEdge, 5},
        {"all four", kModalFrame | kClientEdge | kSunken | kBorder, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The styles change with each case, so the template is built here; it refers to this
        // array, which must outlive the dialog and is therefore declared before it.
        const ControlTemplate controls[] = {PictureControl(
            kPlace, 5, 5, 46, 58, c.styles, pictures::kCardPictures[pictures::kHearts][pictures::kKing])};
        const DialogTemplate framing{"Borders", 60, 70, 0, nullptr, controls};
        CDialog dialog(framing);
        ASSERT_TRUE(ShowOnScreen(dialog));
        auto* place = dialog.GetDlgItem<CPictureCtrl>(kPlace);
        ASSERT_NE(place, nullptr);
        // The borders are added outside the picture: with all four styles the control is 69 + 14
        // by 94 + 14, or 83 x 108.
        EXPECT_EQ(place->size(), QSize(69, 94) + QSize(2, 2) * c.width);
        EXPECT_EQ(place->contentsRect(), QRect(QPoint(c.width, c.width), QSize(69, 94)));

        // Where the card is opaque, the window shows exactly its pixels.
        const QImage card = place->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage shown =
            place->grab(place->contentsRect()).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(shown.size(), card.size());
        int covered = 0;
        for (int y = 0; y < card.height(); ++y) {
            // Pixels that are not fully opaque are left out, since the background shows through
            // them and they rightly differ from the card.
            for (int x = 0; x < card.width(); ++x)
                covered += qAlpha(card.pixel(x, y)) == 255 && shown.pixel(x, y) != card.pixel(x, y);
        }
        EXPECT_EQ(covered, 0) << "pixels of the card hidden at ratio " << place->devicePixelRatioF();

        // Outside the picture, the place looks as nested frames of the
        // style look, each ring one QFrame.
        const QImage frames = FramesAsTheStyleDrawsThem(c.styles, place->size(), place->palette())
                                  .toImage()
                                  .convertToFormat(QImage::Format_ARGB32);
        const QImage drawn = place->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(drawn.size(), frames.size());
        // The image counts device pixels and contentsRect does not. At ratio 2, a picture at (3,
        // 3) of 69 x 94 covers (6, 6) and 138 x 188 of the image.
        const QRect picture = QRect(place->contentsRect().topLeft() * drawn.devicePixelRatio(),
                                    place->contentsRect().size() * drawn.devicePixelRatio());
        int differ = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            // The reference frames hold no picture, so its area is left out and the borders alone
            // are compared.
            for (int x = 0; x < drawn.width(); ++x)
                differ += !picture.contains(x, y) && drawn.pixel(x, y) != frames.pixel(x, y);
        }
        EXPECT_EQ(differ, 0) << "border pixels unlike the style's frames at ratio "
                             << place->devicePixelRatioF();
    }
}

// Each kind of control takes the text and shows it as its own.
TEST(Dialog, TextsAreSetAndReadByNumber) {
    // Static, because the constexpr template below refers to the array, and a constant may not
    // hold the address of a local one.
    static constexpr ControlTemplate controls[] = {
        TextControl(20, 5, 5, 60, 8, 0, "label"),
        ButtonControl(21, 5, 15, 40, 14, kTabStop, "button"),
        EditControl(22, 5, 30, 60, 12, kBorder, "line"),
        EditControl(23, 5, 45, 60, 30, kMultiLine | kBorder, "lines"),
    };
    constexpr DialogTemplate texts{"Texts", 80, 80, 0, nullptr, controls};
    CDialog dialog(texts);
    dialog.Create();
    struct Case {
        const char* name;
        int id;
        QString initial;
        // Reads the text through the widget's own class, so a mistake that SetDlgItemText and
        // GetDlgItemText share cannot hide.
        std::function<QString(QWidget*)> shown;
    };
    const Case cases[] = {
        {"label", 20, u"label"_s, [](QWidget* w) { return qobject_cast<QLabel*>(w)->text(); }},
        {"button", 21, u"button"_s, [](QWidget* w) { return qobject_cast<QAbstractButton*>(w)->text(); }},
        {"line edit", 22, u"line"_s, [](QWidget* w) { return qobject_cast<QLineEdit*>(w)->text(); }},
        {"multi-line edit", 23, u"lines"_s,
         [](QWidget* w) { return qobject_cast<QPlainTextEdit*>(w)->toPlainText(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dialog.GetDlgItemText(c.id), c.initial);
        dialog.SetDlgItemText(c.id, u"set & shown"_s);
        EXPECT_EQ(c.shown(dialog.GetDlgItem(c.id)), u"set & shown"_s);
        EXPECT_EQ(dialog.GetDlgItemText(c.id), u"set & shown"_s);
    }
    // No control has the number 99, and setting its text must pass without harm.
    dialog.SetDlgItemText(99, u"nowhere"_s);
    EXPECT_EQ(dialog.GetDlgItemText(99), u""_s);
}

TEST(MessageBox, IsCaptionedWithTheApplicationsNameAndHasOneOkButton) {
    QWidget owner;
    owner.show();
    // Set up before the first box, so that it is there to record both.
    BoxCloser closer;
    ShowMessageBox(&owner, u"plain <b>text</b>"_s);
    ShowMessageBox(&owner, u"a warning"_s, MessageIcon::Warning);
    ASSERT_EQ(closer.Boxes().size(), 2u);
    for (const SeenBox& box : closer.Boxes()) {
        EXPECT_EQ(box.title, QCoreApplication::applicationName());
        EXPECT_EQ(box.buttons, 1);
        EXPECT_EQ(box.owner, &owner);
    }
    // The tags must come through as typed characters, not be taken for formatting.
    EXPECT_EQ(closer.Boxes()[0].text, u"plain <b>text</b>"_s);
    // The first call names no icon, so this checks the default.
    EXPECT_EQ(closer.Boxes()[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(closer.Boxes()[1].icon, QMessageBox::Warning);
}

}  // namespace
