// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table_driver.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFile>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <map>

#include "game/controls.h"
#include "picture_cache.h"
#include "picture_ctrl.h"
#include "picture_names.h"
#include "table_dlg.h"

namespace {

// Every picture number of the program: the cards, the backs and the felt.
std::vector<int> PictureNumbers() {
    std::vector<int> numbers;
    for (int n = 155; n <= 197; ++n) {
        if (QFile::exists(QStringLiteral(":/pictures/%1.svg").arg(n))) numbers.push_back(n);
    }
    return numbers;
}

const std::vector<QImage>& ImagesAt(qreal ratio, const std::vector<int>& numbers) {
    static std::map<qreal, std::vector<QImage>> images;
    auto& list = images[ratio];
    if (list.empty()) {
        for (int n : numbers) list.push_back(PicturePixmap(n, ratio).toImage());
    }
    return list;
}

QList<int> AllPlaces() {
    QList<int> places;
    for (int c = controls::kComputerPlaces.front(); c <= controls::kDeckPlace; ++c) places.append(c);
    places.append(controls::kTrashPicture);
    return places;
}

}  // namespace

int PictureNumberNamed(const QString& name) {
    for (int n : PictureNumbers()) {
        if (PictureName(n) == name) return n;
    }
    return 0;
}

CPictureCtrl* TableDriver::Place(int control) const {
    return m_table.GetDlgItem<CPictureCtrl>(control);
}

int TableDriver::NumberIn(int control) const {
    const QPixmap pixmap = Place(control)->pixmap();
    if (pixmap.isNull()) return 0;
    // Pixmaps with the same cache key hold the same pixels, so each one
    // shown is compared with the pictures only once. The window renders
    // each picture once and shares it, so the memo stays small; it is
    // emptied should it ever grow, to keep memory flat in long runs.
    static std::map<qint64, int> told;
    if (const auto found = told.find(pixmap.cacheKey()); found != told.end()) return found->second;
    if (told.size() > 256) told.clear();
    static const std::vector<int> numbers = PictureNumbers();
    const QImage shown = pixmap.toImage();
    const auto& images = ImagesAt(pixmap.devicePixelRatio(), numbers);
    int number = -1;
    for (std::size_t i = 0; i < numbers.size() && number < 0; ++i) {
        if (images[i] == shown) number = numbers[i];
    }
    told[pixmap.cacheKey()] = number;
    return number;
}

QString TableDriver::NameOf(int control) const {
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
    const QPoint at = place->mapTo(&m_table, place->rect().center());
    QTest::mouseDClick(m_table.windowHandle(), Qt::LeftButton, {}, at);
}

void TableDriver::ClickButton(int control) {
    QTest::mouseClick(m_table.GetDlgItem<QAbstractButton>(control), Qt::LeftButton);
}

// By mouse: the item's menu in the bar, then the item.
void TableDriver::ChooseMenu(int command) {
    QAction* item = m_table.Action(command);
    if (!item) return;
    for (QObject* holder : item->associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(holder);
        if (!menu) continue;
        QMenuBar* bar = m_table.MenuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        if (!QTest::qWaitForWindowExposed(menu)) return;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        return;
    }
}

// Offscreen no window manager hands the table the focus back when a box
// over it closes, and a menu closed at once is still made the active window
// once its queued activation arrives; a user would click into the table.
bool TableDriver::Activate() {
    QCoreApplication::processEvents();
    if (m_table.isActiveWindow()) return true;
    m_table.activateWindow();
    return QTest::qWaitFor([this] { return m_table.isActiveWindow(); });
}

void TableDriver::ChooseMenuByKeys(Qt::Key menu, Qt::Key item) {
    if (!Activate()) return;
    QTest::keyClick(&m_table, menu, Qt::AltModifier);
    if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, item);
}

QString TableDriver::Snapshot() const {
    QString shown;
    for (int control : AllPlaces()) shown += QStringLiteral("%1=%2 ").arg(control).arg(NumberIn(control));
    for (int control : {controls::kComputerCounter, controls::kPlayerCounter, controls::kDeckCounter,
                        controls::kTrashCounter, controls::kHintLine}) {
        shown += QStringLiteral("%1=%2 ").arg(control).arg(TextOf(control));
    }
    for (int control : {controls::kScrollButton, controls::kOkButton, controls::kTakeButton})
        shown += QStringLiteral("%1=%2 ").arg(control).arg(Enabled(control) ? "on" : "off");
    return shown;
}

QString Shadow::Snapshot() const {
    using namespace controls;
    QString shown;
    for (int control = kComputerPlaces.front(); control <= kDeckPlace; ++control)
        shown += QStringLiteral("%1=%2 ").arg(control).arg(m_view.NumberIn(control));
    shown += QStringLiteral("%1=196 ").arg(kTrashPicture);
    for (int control : {kComputerCounter, kPlayerCounter, kDeckCounter, kTrashCounter, kHintLine})
        shown += QStringLiteral("%1=%2 ").arg(control).arg(QString::fromStdString(m_view.TextIn(control)));
    for (int control : {kScrollButton, kOkButton, kTakeButton})
        shown += QStringLiteral("%1=%2 ").arg(control).arg(m_view.IsEnabled(control) ? "on" : "off");
    return shown;
}

BoxCloser::BoxCloser() {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { CloseOpenBox(); });
    m_timer.start();
}

std::vector<QString> BoxCloser::Texts() const {
    std::vector<QString> texts;
    for (const Box& box : m_boxes) texts.push_back(box.text);
    return texts;
}

void BoxCloser::CloseOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    QWidget* owner = box->parentWidget();
    m_boxes.push_back({box->text(), box->windowTitle(), static_cast<int>(box->buttons().size()), box->icon(),
                       owner, owner && owner->isVisible()});
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
}

int RunModal(CDialog& dialog, const std::function<void()>& script) {
    QTimer::singleShot(0, &dialog, [&] {
        if (QTest::qWaitForWindowExposed(&dialog)) script();
        if (dialog.isVisible()) dialog.done(-1);
    });
    return dialog.DoModal();
}
