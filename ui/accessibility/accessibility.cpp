// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/accessibility.h"

#include <QAccessible>

#include "ui/accessibility/button_accessible.h"
#include "ui/accessibility/menu_item_accessible.h"
#include "ui/accessibility/notice_accessible.h"
#include "ui/accessibility/picture_accessible.h"
#include "ui/accessibility/screen_pixels.h"

void InstallAccessibility() {
    // Each answers for the classes it names only, so their order is free.
    for (const QAccessible::InterfaceFactory factory :
         {ButtonAccessible, MenuItemAccessible, ScreenPixelsAccessible, PictureAccessible, NoticeAccessible})
        QAccessible::installFactory(factory);
}
