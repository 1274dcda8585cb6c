// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/about_dlg.h"

#include "game/resource_ids.h"
#include "res/dialogs/about_dialog.h"
#include "ui/links/link_label.h"

namespace {

// The mail label shows "mailto: " and the address; its target has no space.
const QString kMailTarget = QStringLiteral("mailto:tarvo@example.org");
const QString kWebTarget = QStringLiteral("https://tarvo.example.org/");

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : CDialog(res::kAboutDialog, parent) {}

// Makes the two link controls itself and leaves the others to CDialog. The labels are kept because
// OnInitDialog uses both pointers unchecked, so both controls must exist by then.
QWidget* CAboutDlg::CreateControl(const res::ControlTemplate& control, QWidget* parent) {
    if (control.id != controls::kMailLink && control.id != controls::kWebLink)
        return CDialog::CreateControl(control, parent);
    auto* label = new CLinkLabel(QString::fromUtf8(control.text), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    (control.id == controls::kMailLink ? m_mailLink : m_webLink) = label;
    return label;
}

void CAboutDlg::OnInitDialog() {
    // Each label is attached before it gets its target, which is a constant of this file and not
    // the template text the label was made with.
    m_webLink->Attach();
    m_mailLink->Attach();
    m_mailLink->SetTarget(kMailTarget);
    m_webLink->SetTarget(kWebTarget);
}
