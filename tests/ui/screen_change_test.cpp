// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <qpa/qplatformnativeinterface.h>

#include <gtest/gtest.h>

#include "game/resource_ids.h"
#include "tests/support/qt/table_driver.h"
#include "tests/ui/stacked_deck.h"
#include "ui/dialog_layer/picture_ctrl.h"
#include "ui/table/table_dlg.h"

using namespace Qt::StringLiterals;

namespace {

using namespace controls;

// Every place of the table, the trash's own picture among them.
std::vector<int> Places() {
    std::vector<int> places;
    for (int control = kComputerPlaces.front(); control <= kDeckPlace; ++control)
        places.push_back(control);
    places.push_back(kTrashPicture);
    return places;
}

void ExpectRatio(TableDriver& driver, qreal ratio, const char* when) {
    for (int control : Places()) {
        const QPixmap pixmap = driver.Place(control)->pixmap();
        EXPECT_EQ(pixmap.devicePixelRatio(), ratio) << when << ", control " << control;
        EXPECT_EQ(pixmap.size(), QSize(69, 94) * ratio) << when << ", control " << control;
    }
}

bool MoveTo(CTableDlg& table, QScreen* screen) {
    table.move(screen->geometry().topLeft() + QPoint(20, 20));
    for (int waited = 0; waited < 2000 && table.windowHandle()->screen() != screen; waited += 10)
        QTest::qWait(10);
    return table.windowHandle()->screen() == screen;
}

// Sets the logical DPI of the offscreen platform's first screen, as a
// desktop does when the user picks another scale: Qt 6.4 then gives the
// screen a new ratio, and tells no window. The platform's configuration
// functions are no public interface: their types are those of Qt 6.4's.
void SetFirstScreensDpi(int dpi) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    using Get = QJsonObject (*)(QPlatformNativeInterface*);
    using Set = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    const auto get = reinterpret_cast<Get>(native->nativeResourceForIntegration("configuration"));
    const auto set = reinterpret_cast<Set>(native->nativeResourceForIntegration("setConfiguration"));
    ASSERT_TRUE(get && set) << "not the offscreen platform";
    QJsonObject configuration = get(native);
    QJsonArray screens = configuration[u"screens"_s].toArray();
    QJsonObject first = screens[0].toObject();
    first[u"logicalDpi"_s] = dpi;
    screens[0] = first;
    configuration[u"screens"_s] = screens;
    set(configuration, native);
}

// The platform tells the change by a queued event.
bool WaitForRatio(const QWidget& window, qreal ratio) {
    for (int waited = 0; waited < 2000 && window.devicePixelRatioF() != ratio; waited += 10)
        QTest::qWait(10);
    return window.devicePixelRatioF() == ratio;
}

// Run with two screens of ratios 1 and 2 (see CMakeLists.txt).
TEST(ScreenChange, ThePicturesFollowTheWindowToAScreenOfAnotherRatio) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2) GTEST_SKIP() << "needs two screens";
    ASSERT_EQ(screens[0]->devicePixelRatio(), 1.0);
    ASSERT_EQ(screens[1]->devicePixelRatio(), 2.0);

    StackedDeck deck{"Ah", {"7s", "7d", "7c", "8s", "8d", "8c"}, {"6s", "6d", "6c", "9s", "Kd", "10c"}};
    CTableDlg table{&deck};
    TableDriver driver{table};
    BoxCloser closer;
    RunModal(table, [&] {
        ASSERT_TRUE(MoveTo(table, screens[0]));
        ExpectRatio(driver, 1.0, "on the first screen");
        const QString shown = driver.Snapshot();

        ASSERT_TRUE(MoveTo(table, screens[1]));
        ExpectRatio(driver, 2.0, "moved to the screen of ratio 2");
        // The same pictures, names and counters, and the deck still on top
        // of the trump.
        EXPECT_EQ(driver.Snapshot(), shown);
        const QRect both =
            driver.Place(kTrumpPlace)->geometry().intersected(driver.Place(kDeckPlace)->geometry());
        EXPECT_EQ(table.childAt(both.center()), driver.Place(kDeckPlace));

        // Pictures shown for the first time there are sharp too.
        driver.ClickPlace(0);
        ExpectRatio(driver, 2.0, "after a card played on the screen of ratio 2");
        EXPECT_EQ(driver.NameOf(kAttackPlaces[0]), u"6 of spades"_s);
        EXPECT_EQ(driver.NameOf(kDefencePlaces[0]), u"7 of spades"_s);

        ASSERT_TRUE(MoveTo(table, screens[0]));
        ExpectRatio(driver, 1.0, "back on the first screen");
        table.EndDialog(0);
    });
    EXPECT_TRUE(closer.Boxes().empty());
}

TEST(ScreenChange, ThePicturesFollowARatioChangedInPlace) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0);
    StackedDeck deck{"Ah", {"7s", "7d", "7c", "8s", "8d", "8c"}, {"6s", "6d", "6c", "9s", "Kd", "10c"}};
    CTableDlg table{&deck};
    TableDriver driver{table};
    RunModal(table, [&] {
        ASSERT_TRUE(MoveTo(table, QGuiApplication::primaryScreen()));
        const QString shown = driver.Snapshot();
        SetFirstScreensDpi(192);
        ASSERT_TRUE(WaitForRatio(table, 2.0));
        ExpectRatio(driver, 2.0, "the screen's ratio changed to 2");
        EXPECT_EQ(driver.Snapshot(), shown);
        // Back to 1 is not tested: on the way back the offscreen platform of
        // Qt 6.4 tells no change (the screen's DPI reads 96 at both ratios;
        // seen in 6.4.2, no bug number known).
        SetFirstScreensDpi(96);
        table.EndDialog(0);
    });
}

}  // namespace
