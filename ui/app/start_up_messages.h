// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Holds Qt's messages back while the application object is made. Should
// no display open there, Qt would print its advice about reinstalling
// and abort; instead the program says in one line what is missing and
// exits with status 1. Once released, the held messages go out as usual.
class CStartUpMessages {
public:
    // program: argv[0], whose file name starts the line.
    explicit CStartUpMessages(const char* program);
    CStartUpMessages(const CStartUpMessages&) = delete;
    CStartUpMessages& operator=(const CStartUpMessages&) = delete;

    // The application is up: the held messages, then every later one, go
    // to the handler there was before.
    void Release();
};
