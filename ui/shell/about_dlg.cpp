// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about_dlg.h"

#include "dialogs/about_dialog.h"
#include "link_label.h"

namespace {

// Builds a dialog from its template in which two controls become links: CreateControl puts a
// CLinkLabel in the place of each and keeps a pointer to it, and OnInitDialog then attaches both
// and gives them their targets.
constexpr int kMailLinkId = 1036;
constexpr int kWebLinkId = 1037;

// The mail label shows "mailto: " and the address; its target has no space.
const QString kMailTarget = QStringLiteral("mailto:tarvo@example.org");
const QString kWebTarget = QStringLiteral("https://tarvo.example.org/");

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : CDialog(res::kAboutDialog, parent) {}

QWidget* CAboutDlg::CreateControl(const res::ControlTemplate& control, QWidget* parent) {
    if (control.id != kMailLinkId && control.id != kWebLinkId)
        return CDialog::CreateControl(control, parent);
    auto* label = new CLinkLabel(QString::fromUtf8(control.text), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    (control.id == kMailLinkId ? m_mailLink : m_webLink) = label;
    return label;
}

// Both pointers are used unchecked, so CreateControl must already have run for a control of each
// link id.
void CAboutDlg::OnInitDialog() {
    m_webLink->Attach();
    m_mailLink->Attach();
    m_mailLink->SetTarget(kMailTarget);
    m_webLink->SetTarget(kWebTarget);
}
