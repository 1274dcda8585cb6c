// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QStyleFactory>

#include <memory>

#include "tests/support/qt/image_plugins.h"
#include "tests/support/qt/show_dialog.h"
#include "tests/ui/stacked_deck.h"
#include "ui/pictures/deferred_icon_style.h"
#include "ui/table/table_dlg.h"

namespace {

TEST(DeferredIconStyle, ExtensionIconsEqualThePlatformStylesAtEverySizeAndRatio) {
    CDeferredIconStyle deferred;
    // The reference is a second style made under the base style's name, without the deferring
    // layer around it, so a difference can come only from that layer.
    const std::unique_ptr<QStyle> platform(QStyleFactory::create(deferred.baseStyle()->name()));
    for (auto which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon mine = deferred.standardIcon(which);
        const QIcon theirs = platform->standardIcon(which);
        EXPECT_EQ(mine.availableSizes(), theirs.availableSizes()) << "icon " << which;
        for (int size : {8, 12, 16, 24, 32}) {
            for (qreal ratio : {1.0, 1.5, 2.0}) {
                // Both sides are asked for the same logical size and ratio. The images are then
                // compared pixel by pixel, after the ratios they report.
                const QPixmap a = mine.pixmap(QSize(size, size), ratio);
                const QPixmap b = theirs.pixmap(QSize(size, size), ratio);
                EXPECT_EQ(a.devicePixelRatio(), b.devicePixelRatio())
                    << "icon " << which << " " << size << "@" << ratio;
                EXPECT_EQ(a.toImage(), b.toImage()) << "icon " << which << " " << size << "@" << ratio;
            }
        }
    }
}

// Whether a plugin is loaded is a state of the whole process, so this holds only when nothing
// before it has loaded one.
TEST(DeferredIconStyle, AMenuBarLoadsNoImagePluginUntilItsExtensionIconIsDrawn) {
    ASSERT_FALSE(AnImagePluginIsLoaded());
    // The application takes ownership of the style, which is why it is not deleted here.
    qApp->setStyle(new CDeferredIconStyle);
    QMenuBar bar;
    bar.addMenu(QStringLiteral("File"));
    EXPECT_FALSE(AnImagePluginIsLoaded());
    const QIcon icon = bar.style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    EXPECT_FALSE(icon.pixmap(16).isNull());
    EXPECT_TRUE(AnImagePluginIsLoaded()) << "the check would not see a plugin load";
}

TEST(DeferredIconStyle, TheTableLooksAsUnderThePlatformStyle) {
    // Each call builds its own deck and table, so both pictures start from the same deal and
    // differ at most by the application style in force at the call.
    const auto shown = [] {
        StackedDeck deck{"Ah", {"7s", "7d", "7c", "8s", "8d", "8c"}, {"6s", "6d", "6c", "9s", "Kd", "10c"}};
        CTableDlg table{&deck};
        EXPECT_TRUE(ShowOnScreen(table));
        return table.grab().toImage();
    };
    // Must come before setStyle, as the style stays set for the application afterwards.
    const QImage platform = shown();
    qApp->setStyle(new CDeferredIconStyle);
    const QImage deferred = shown();
    // Two null images would compare equal, so an empty grab is ruled out first.
    ASSERT_FALSE(platform.isNull());
    EXPECT_EQ(deferred, platform);
}

}  // namespace
