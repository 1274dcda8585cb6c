// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// What the environment says about the display that the game cannot start
// with.

// Why the X authority file cannot be read, or empty: libXau reads records
// from it until it ends, so /dev/zero or /dev/urandom never end, and the
// open of a FIFO with no writer never returns. Only when the X platform
// may be tried: as platformArgument (the -platform option's) names it, or
// else QT_QPA_PLATFORM, or when neither names one.
QString XAuthorityProblem(const QByteArray& platformArgument);

// Why a scale that QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS or QT_FONT_DPI
// set is outside what a screen can show, or empty. Qt 6.4 takes any
// number: a factor of 0, below 0, not a number or vast leaves the window
// unshown and the program running for ever, and a huge font DPI makes a
// window of 32767 pixels square that fills the memory. The game refuses
// such a start rather than guess another scale; what Qt itself cannot
// read as a number it ignores, and so does the game.
QString ScaleProblem();
