// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <functional>

#include <QString>

#include "ui/opener/link_outcome.h"

class QObject;

// xdg-open may stay until the handler it runs has ended; after this long it
// counts as having handed the target on.
inline constexpr std::chrono::milliseconds kHandlerWait{5000};

// Opens target with the desktop's own handler for its scheme (xdg-open)
// and, when that fails, with the default web browser, without waiting for
// either. done is called once with the outcome of the last attempt, from
// the event loop or before OpenTarget returns; not at all once context has
// been destroyed. Programs are started with an argument list, never
// through a shell, so the target always arrives as one argument. Every
// descriptor an open takes is closed again by the time done is called or
// context goes, and a lack of descriptors is an outcome like any other.
// handlerWait is how long xdg-open may run before it counts as opened.
void OpenTarget(const QString& target, QObject* context, std::function<void(LinkOutcome)> done,
                std::chrono::milliseconds handlerWait = kHandlerWait);
