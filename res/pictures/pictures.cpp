// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"

#include <QtCore/qglobal.h>

void InitPictures()
{
    Q_INIT_RESOURCE(pictures);
}
