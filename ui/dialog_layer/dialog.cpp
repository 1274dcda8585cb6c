// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialog_layer/dialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <limits>

#include "res/menu/menu_template.h"
#include "ui/dialog_layer/input_gate.h"
#include "ui/dialog_layer/mnemonic_text.h"
#include "ui/dialog_layer/picture_ctrl.h"

namespace {

int Scale(int units, int numerator, int denominator) {
    return (units * numerator + denominator / 2) / denominator;
}

// The templates were laid out for a font whose average letter is 6 pixels
// wide and whose line is 13 pixels high. The largest size of the
// application's font that fits that cell keeps every label inside its box.
// A font whose line is taller than that at every size whose letters fit the
// width (a CJK font leaves room above and below its ideographs) is taken at
// the largest size that fits the width, and the cell grows to its line: the
// dialog units follow the dialog's font, so every control grows with it and
// no glyph is cut.
struct DialogCell {
    QFont font;
    int height;
};

DialogCell MeasureDialogCell(QFont candidate) {
    constexpr qreal kWidth = 6.0;
    constexpr qreal kHeight = 13.0;
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    struct Cell {
        qreal width;
        qreal height;
    };
    const auto measure = [&](int pixels) {
        candidate.setPixelSize(pixels);
        const QFontMetricsF metrics(candidate);
        return Cell{metrics.horizontalAdvance(letters) / letters.size(), metrics.height()};
    };
    // Every size measured makes a font engine of its own, a good part of
    // the start. Letters widen and lines grow in proportion to the size,
    // within a hundredth: measured once at the usual answer, the other
    // sizes are foretold, and measured only where the foretelling comes
    // within 2% of the cell.
    constexpr int kSmallest = 9;
    const Cell smallest = measure(kSmallest);
    const auto foretoldFits = [&](int pixels, qreal height) {
        const qreal scale = qreal(pixels) / kSmallest;
        const Cell foretold{smallest.width * scale, smallest.height * scale};
        const bool clearlyIn = foretold.width <= kWidth * 0.98 && foretold.height <= height * 0.98;
        const bool clearlyOut = foretold.width > kWidth * 1.02 || foretold.height > height * 1.02;
        if (clearlyIn || clearlyOut) return clearlyIn;
        const Cell measured = measure(pixels);
        return measured.width <= kWidth && measured.height <= height;
    };
    const auto largestFitting = [&](qreal height) {
        int pixels = 13;
        while (pixels > kSmallest && !foretoldFits(pixels, height))
            --pixels;
        return pixels;
    };
    int pixels = largestFitting(kHeight);
    const bool lineFits = pixels > kSmallest || foretoldFits(kSmallest, kHeight);
    if (!lineFits) pixels = largestFitting(std::numeric_limits<qreal>::max());
    candidate.setPixelSize(pixels);
    if (lineFits) return {candidate, int(kHeight)};
    // Labels lay out by the whole-pixel metrics, which may round the line up.
    const int line =
        std::max<int>(std::ceil(QFontMetricsF(candidate).height()), QFontMetrics(candidate).height());
    return {candidate, std::max(line, int(kHeight))};
}

// The application's font decides the cell, and a language may change it
// (a CJK one sets its desktop's font): measured again only then.
const DialogCell& CurrentDialogCell() {
    static QFont measuredFor;
    static DialogCell cell{{}, 0};
    const QFont font = QApplication::font();
    if (cell.height == 0 || font != measuredFor || font.families() != measuredFor.families()) {
        measuredFor = font;
        cell = MeasureDialogCell(font);
    }
    return cell;
}

QRect MapWithCell(int cellHeight, int x, int y, int width, int height) {
    return {Scale(x, 3, 2), Scale(y, cellHeight, 8), Scale(width, 3, 2), Scale(height, cellHeight, 8)};
}

QWidget* CreateEdit(const QString& text, const res::ControlTemplate& control, QWidget* parent) {
    using namespace res::style;
    if (!(control.styles & kMultiLine)) {
        auto* edit = new QLineEdit(text, parent);
        edit->setReadOnly(control.styles & kReadOnly);
        edit->setFrame(control.styles & (kBorder | kClientEdge));
        return edit;
    }
    auto* edit = new QPlainTextEdit(text, parent);
    edit->setReadOnly(control.styles & kReadOnly);
    if (!(control.styles & (kBorder | kClientEdge))) edit->setFrameShape(QFrame::NoFrame);
    edit->setVerticalScrollBarPolicy((control.styles & kVScroll) ? Qt::ScrollBarAsNeeded
                                                                 : Qt::ScrollBarAlwaysOff);
    if (control.styles & kHScroll) {
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    } else {
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    return edit;
}

// A template's text in the player's language: translated under the
// template's context, or as written when it has none.
QString TemplateText(const char* context, const char* text) {
    if (!context || !*text) return QString::fromUtf8(text);
    return QCoreApplication::translate(context, text);
}

// A control's text: the "text" of labels, buttons and line edits, else
// the property a widget names as its value, as a multi-line edit's text.
QMetaProperty TextProperty(const QWidget* item) {
    const QMetaObject* meta = item->metaObject();
    const int text = meta->indexOfProperty("text");
    return text >= 0 ? meta->property(text) : meta->userProperty();
}

QLabel* NewLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A label of its own for each paragraph (they are parted by an empty
// line, kept between them): a screen reader reads, and its review steps
// through, a paragraph at a time instead of the whole text as one.
QWidget* NewParagraphs(const QString& text, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins({});
    layout->setSpacing(box->fontMetrics().lineSpacing());
    for (const QString& paragraph : text.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts))
        layout->addWidget(NewLabel(paragraph, box));
    layout->addStretch();
    return box;
}

}  // namespace

QRect MapDialogRect(int x, int y, int width, int height) {
    return MapWithCell(CurrentDialogCell().height, x, y, width, height);
}

CDialog::CDialog(const res::DialogTemplate& dialog, QWidget* parent)
    : CProgramWindow(parent), m_template(dialog) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (dialog.frame & res::frame::kMinimizeBox) flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setWindowTitle(TemplateText(dialog.context, dialog.title));
}

void CDialog::Create() {
    if (m_created) return;
    m_created = true;
    const DialogCell& cell = CurrentDialogCell();
    setFont(cell.font);
    m_cellHeight = cell.height;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_client = new QWidget(this);
    m_client->setFixedSize(MapWithCell(m_cellHeight, 0, 0, m_template.width, m_template.height).size());
    layout->addWidget(m_client);
    CreateMenuBar();
    CreateControls();

    ++m_handling;
    OnInitDialog();
    --m_handling;
}

// A right-to-left reader's windows are mirrored whole, as the desktop
// mirrors the menu bar and every laid-out box: the first control stands at
// the right, and a row reads from the right. Qt mirrors only what a layout
// places, not a control put where its template says.
QRect CDialog::ControlRect(const res::ControlTemplate& control) const {
    const QRect place = MapWithCell(m_cellHeight, control.x, control.y, control.width, control.height);
    return QStyle::visualRect(layoutDirection(), m_client->rect(), place);
}

int CDialog::DoModal() {
    Create();
    if (m_endPending) return m_endResult;
    return RunModal();
}

void CDialog::EndDialog(int result) {
    if (m_endPending) return;
    m_endPending = true;
    m_endResult = result;
    if (m_handling == 0) done(result);
}

void CDialog::reject() {
    m_endPending = true;
    m_endResult = res::kIdCancel;
    done(res::kIdCancel);
}

QWidget* CDialog::GetDlgItem(int id) const {
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}

QAction* CDialog::Action(int command) const {
    const auto found = m_actions.find(command);
    return found == m_actions.end() ? nullptr : found->second;
}

void CDialog::SetDlgItemText(int id, const QString& text) {
    if (QWidget* item = GetDlgItem(id)) TextProperty(item).write(item, text);
}

QString CDialog::GetDlgItemText(int id) const {
    const QWidget* item = GetDlgItem(id);
    return item ? TextProperty(item).read(item).toString() : QString();
}

void CDialog::OnCommand(int id) {
    if (id == res::kIdOk || id == res::kIdCancel) EndDialog(id);
}

QString CDialog::ControlText(const res::ControlTemplate& control) const {
    return TemplateText(m_template.context, control.text);
}

QString CDialog::PictureName(int) const {
    return {};
}

// Qt itself moves the focus on from a control that is disabled, or clears
// it when no other control is enabled then; nothing gives it back when one
// is enabled later, and the keyboard would be lost until Tab.
bool CDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        auto* control = static_cast<QWidget*>(watched);
        const QWidget* focus = focusWidget();
        if (control->isEnabled() && (!focus || !focus->isEnabled())) control->setFocus(Qt::OtherFocusReason);
    }
    return QDialog::eventFilter(watched, event);
}

// A push button that is not the default one leaves Return to its dialog,
// and Qt's dialog presses only the default: on the desktop the game was
// made for, Return presses the button that has the focus.
void CDialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled()) {
            // Held down, it presses once, as Space does.
            if (!event->isAutoRepeat()) button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

QWidget* CDialog::CreateControl(const res::ControlTemplate& control, QWidget* parent) {
    using namespace res::style;
    switch (control.kind) {
    case res::ControlKind::Picture:
    case res::ControlKind::Icon: {
        auto* picture = new CPictureCtrl(control.styles, parent);
        picture->ShowPictureOnShow(control.picture, control.kind == res::ControlKind::Icon ? 32 : 0,
                                   PictureName(control.picture));
        return picture;
    }
    case res::ControlKind::Text: {
        const QString text = ControlText(control);
        // A label without a buddy cannot use the mnemonic its & marks.
        const QString shown = (control.styles & kNoPrefix) ? text : WithoutMnemonic(text);
        return (control.styles & kParagraphs) ? NewParagraphs(shown, parent) : NewLabel(shown, parent);
    }
    case res::ControlKind::Button: {
        auto* button = new QPushButton(ControlText(control), parent);
        button->setDefault(control.styles & kDefaultButton);
        button->setAutoDefault(control.styles & kDefaultButton);
        return button;
    }
    case res::ControlKind::Edit:
        return CreateEdit(ControlText(control), control, parent);
    }
    return nullptr;
}

void CDialog::CreateMenuBar() {
    if (!m_template.menu) return;
    m_menuBar = new QMenuBar(this);
    for (const res::MenuPopup& popup : m_template.menu->popups) {
        const char* context = m_template.menu->context;
        QMenu* menu = m_menuBar->addMenu(TemplateText(context, popup.text));
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
        // Each time a popup takes the focus, Qt 6.4 connects its window to
        // the application's focus tracking once more and never lets go: a
        // connection more at every opening. Before it opens the popup is
        // not the focus window, so none of them is needed then. Seen in
        // 6.4.2, no bug number known; on a later Qt the test
        // Dialog.AMenuOpenedAgainAndAgainKeepsOneFocusConnection tells
        // whether it is still needed.
        connect(menu, &QMenu::aboutToShow, menu, [menu] {
            if (QWindow* window = menu->windowHandle())
                QObject::disconnect(window, &QWindow::focusObjectChanged, qApp, nullptr);
        });
#endif
        connect(menu, &QMenu::aboutToShow, this, [this] {
            if (focusWidget() != m_menuBar) m_focusBeforeMenu = focusWidget();
        });
        // Queued: by then the bar is done with the menu, or has opened the next.
        connect(menu, &QMenu::aboutToHide, this, &CDialog::LeaveMenuBar, Qt::QueuedConnection);
        for (const res::MenuItem& item : popup.items) {
            const int command = item.command;
            m_actions[command] = menu->addAction(TemplateText(context, item.text), this,
                                                 [this, command] { DispatchCommand(command); });
        }
    }
    layout()->setMenuBar(m_menuBar);
}

// A menu opened from the keyboard gives the bar the window's focus, and
// the bar keeps it after the menu has closed, by Escape or by a chosen
// item whose dialog took the focus meanwhile; the bar takes every Escape
// for itself, so the dialog never saw one again. Once no menu is open the
// focus goes back where it was, as after using the menu by mouse.
void CDialog::LeaveMenuBar() {
    if (QApplication::activePopupWidget() || focusWidget() != m_menuBar) return;
    m_menuBar->clearFocus();
    if (m_focusBeforeMenu && m_focusBeforeMenu->isEnabled())
        m_focusBeforeMenu->setFocus(Qt::MenuBarFocusReason);
}

void CDialog::CreateControls() {
    using namespace res::style;
    for (const res::ControlTemplate& control : m_template.controls) {
        QWidget* widget = CreateControl(control, m_client);
        // A picture place takes the size of the picture it shows.
        widget->setGeometry(ControlRect(control));
        widget->setEnabled(!(control.styles & kDisabled));
        widget->setFocusPolicy((control.styles & kTabStop) ? Qt::StrongFocus : Qt::NoFocus);
        if (control.styles & kTabStop) widget->installEventFilter(this);

        const int id = control.id;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            connect(button, &QAbstractButton::clicked, this, [this, id] { DispatchCommand(id); });
        else if (auto* picture = qobject_cast<CPictureCtrl*>(widget); picture && (control.styles & kNotify))
            connect(picture, &CPictureCtrl::clicked, this, [this, id] { DispatchCommand(id); });
        if (id != res::kNoId) m_controls[id] = widget;
    }
}

// Every click and menu command comes this way, whatever sent it. Qt 6.4
// delivers a button's animated click (its mnemonic's, for one) 100 ms after
// it was asked for, without asking whether the button is still enabled, and
// a screen reader reaches controls behind a modal box: so a command is taken
// only if a click on its control or menu item would reach the window now.
bool CDialog::TakesCommand(int id) const {
    if (const QWidget* control = GetDlgItem(id)) return TakesInput(control);
    const QAction* item = Action(id);
    return item && item->isEnabled() && item->isVisible() && TakesInput(this);
}

void CDialog::DispatchCommand(int id) {
    if (!TakesCommand(id)) return;
    ++m_handling;
    OnCommand(id);
    --m_handling;
    if (m_handling == 0 && m_endPending) done(m_endResult);
}
