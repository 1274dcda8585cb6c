// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/picture_accessible.h"

#include <QAccessibleWidget>

#include "ui/accessibility/accessible_factory.h"
#include "ui/accessibility/screen_pixels.h"
#include "ui/dialog_layer/picture_ctrl.h"

namespace {

// Extends QAccessibleWidget for a CPictureCtrl, correcting its rectangle and adding a press.
// Whether the press exists is asked of the control at each query, both when listing the actions
// and when carrying one out.
class CPictureAccessible : public QAccessibleWidget {
public:
    explicit CPictureAccessible(CPictureCtrl* place) : QAccessibleWidget(place, QAccessible::Graphic) {}

    QRect rect() const override { return ScreenPixels(QAccessibleWidget::rect(), widget()); }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (Place()->ReportsClicks()) names.append(pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        // Asked again because the control may have changed since the names were listed. Without
        // clicks to report, the press falls to the base class, which has no such action.
        if (action == pressAction() && Place()->ReportsClicks())
            Place()->Press();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    CPictureCtrl* Place() const { return static_cast<CPictureCtrl*>(widget()); }
};

}  // namespace

QAccessibleInterface* PictureAccessible(const QString& className, QObject* object) {
    auto* place = ObjectOfClass<CPictureCtrl>(className, object);
    return place ? new CPictureAccessible(place) : nullptr;
}
