// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/qt/table_driver.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QTest>

#include "game/resource_ids.h"
#include "tests/support/qt/accessible_press.h"
#include "tests/support/qt/menu_driver.h"
#include "ui/dialog_layer/picture_ctrl.h"
#include "ui/table/table_dlg.h"

namespace {

// Turns control numbers into widgets of one table window, reads what they show and sends them
// input by mouse, menu or accessibility. Snapshot flattens the reading into one text to hold
// against the shadow's, and PlayOnBoth moves the window and the shadow on by the same event. A
// control number must belong to the table, since the widget found is mostly used without a null
// check.
QList<int> AllPlaces() {
    QList<int> places;
    // Counts through the numbers, so those from the first computer place to the deck must be
    // consecutive and all picture places; NumberIn reads a pixmap from each.
    for (int c = controls::kComputerPlaces.front(); c <= controls::kDeckPlace; ++c)
        places.append(c);
    places.append(controls::kTrashPicture);
    return places;
}

}  // namespace

CPictureCtrl* TableDriver::Place(int control) const {
    return m_table.GetDlgItem<CPictureCtrl>(control);
}

int TableDriver::NumberIn(int control) const {
    return PictureNumberIn(Place(control)->pixmap());
}

QString TableDriver::NameOf(int control) const {
    // Without an accessible interface the name is empty too, the same as for a control that has no
    // name.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(m_table.GetDlgItem(control));
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

QString TableDriver::TextOf(int control) const {
    return m_table.GetDlgItemText(control);
}

bool TableDriver::Enabled(int control) const {
    return m_table.GetDlgItem(control)->isEnabled();
}

void TableDriver::ClickPlace(int k) {
    QTest::mouseClick(Place(controls::kPlayerPlaces[k]), Qt::LeftButton);
}

// Through the window system's path, as a real double click arrives: press,
// release, press, release in quick succession.
void TableDriver::DoubleClickPlace(int k) {
    QWidget* place = Place(controls::kPlayerPlaces[k]);
    // The clicks go to the window's handle, so the point has to be in the window's coordinates,
    // not the place's.
    const QPoint at = place->mapTo(&m_table, place->rect().center());
    QTest::mouseDClick(m_table.windowHandle(), Qt::LeftButton, {}, at);
}

bool TableDriver::PressPlace(int k) {
    if (!PressAccessible(QAccessible::queryAccessibleInterface(Place(controls::kPlayerPlaces[k]))))
        return false;
    // The place clicks only after the press has returned; handling events here lets the caller see
    // the result at once.
    QCoreApplication::processEvents();
    return true;
}

void TableDriver::ClickButton(int control) {
    QTest::mouseClick(m_table.GetDlgItem<QAbstractButton>(control), Qt::LeftButton);
}

bool TableDriver::ChooseMenu(int command) {
    return ChooseMenuByMouse(m_table.MenuBar(), m_table.Action(command));
}

bool TableDriver::ChooseMenuByKeys(Qt::Key menu, Qt::Key item) {
    // The :: reaches the free function of menu_driver; the bare name would find this method, which
    // takes no window.
    return ::ChooseMenuByKeys(&m_table, menu, item);
}

bool TableDriver::Activate() {
    return ::Activate(&m_table);
}

// Order and spacing count, as the shadow's text must match exactly. An empty place ends in =0, a
// picture not known in =-1.
QString TableDriver::Snapshot() const {
    QString shown;
    for (int control : AllPlaces())
        shown += QStringLiteral("%1=%2 ").arg(control).arg(NumberIn(control));
    for (int control : {controls::kComputerCounter, controls::kPlayerCounter, controls::kDeckCounter,
                        controls::kTrashCounter, controls::kHintLine}) {
        shown += QStringLiteral("%1=%2 ").arg(control).arg(TextOf(control));
    }
    for (int control : {controls::kScrollButton, controls::kOkButton, controls::kTakeButton})
        shown += QStringLiteral("%1=%2 ").arg(control).arg(Enabled(control) ? u"on" : u"off");
    return shown;
}

bool PlayOnBoth(TableDriver& driver, Shadow& shadow, PlayerEvent event) {
    switch (event.action) {
    case Action::HandPlace:
        driver.ClickPlace(event.place);
        break;
    case Action::Ok:
        driver.ClickButton(controls::kOkButton);
        break;
    case Action::Take:
        driver.ClickButton(controls::kTakeButton);
        break;
    case Action::Scroll:
        driver.ClickButton(controls::kScrollButton);
        break;
    case Action::NewGame:
        if (!driver.ChooseMenu(commands::kNewGame)) return false;
        break;
    }
    // Reached only once the window has had its input; Perform also ignores a disabled button,
    // which keeps the two games in step.
    Perform(shadow.game(), shadow.view(), event);
    return true;
}
