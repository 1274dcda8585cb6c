// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Why the font configuration cannot be read, or empty when it can: the
// file FONTCONFIG_FILE names (else fonts.conf), and every file and folder
// it includes, down to the last. Fontconfig reads a file whole before
// parsing it: a device such as /dev/zero it reads for ever, and the open
// of a FIFO with no writer never returns. Call it before fontconfig is
// first loaded.
QString FontConfigurationProblem();
