// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;

// Holds Qt's messages back while the application object is made. Should
// no platform start there, Qt would print its advice about reinstalling
// and abort; instead the program says in one line why (no display, a
// display it cannot open, a platform plugin it does not have: what Qt 6.4
// tells only in the warnings before, see start_up_qt_warnings.h) and exits
// with status 1. Once released, the held messages go out as usual.
// Before and after, a thread that Qt cannot start ends the program the
// same way: whoever waits for that thread would wait for ever. The lines
// are in English, as most come before any translation is installed.
class CStartUpMessages {
public:
    // program: argv[0], whose file name starts the line.
    explicit CStartUpMessages(const char* program);
    CStartUpMessages(const CStartUpMessages&) = delete;
    CStartUpMessages& operator=(const CStartUpMessages&) = delete;

    // Ends the program with status 1 and the line "program: why".
    [[noreturn]] void Fail(const QString& why) const;
    // The same line, and the program goes on.
    void Note(const QString& why) const;

    // The application is up: the held messages, then every later one, go
    // to the handler there was before.
    void Release();
};
