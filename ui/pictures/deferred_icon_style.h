// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// CDeferredIconStyle: the platform's own style, except that the icons of a
// menu bar's extension button are read when first drawn. Every menu bar of
// Qt 6.4 asks for one when it is made, and reading it makes Qt load every
// image format plugin to ask which reads the file; a window whose menu
// always fits never draws it. The application uses it on the Qt versions
// known to need it (see CGameApp).

#include <QProxyStyle>

class CDeferredIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
