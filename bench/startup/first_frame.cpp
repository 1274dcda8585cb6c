// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "first_frame.h"

#include <QAction>
#include <QEvent>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// The number is read past the six characters of "VmRSS:": atol skips the blanks and stops at the
// unit, so "VmRSS:   51200 kB" gives 51200. With no such line the result is -1.
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return -1;
}

QAction* NewGameAction(QWidget* window) {
    for (QAction* action : window->findChildren<QAction*>()) {
        if (action->text() == QStringLiteral("&New game")) return action;
    }
    return nullptr;
}

// Installed on the application, so it sees events before their receivers do. The first paint of a
// top-level window queues Report, which ends the process from inside the event loop.
class FirstFrame final : public QObject {
public:
    explicit FirstFrame(int newGames) : m_newGames(newGames) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            m_seen = true;
            auto* window = static_cast<QWidget*>(watched);
            // After this paint has reached the screen.
            QTimer::singleShot(0, [this, window] { Report(window); });
        }
        // The paint must still go on to the window, or there would be no frame to report.
        return false;
    }

private:
    void Report(QWidget* window) {
        std::printf("rss_kib %ld\n", ResidentKiB());
        if (m_newGames > 0) {
            QAction* newGame = NewGameAction(window);
            if (!newGame) {
                std::fprintf(stderr, "no New game command in this window\n");
                std::_Exit(1);
            }
            for (int i = 0; i < m_newGames; ++i) {
                newGame->trigger();
                // Handles what the trigger has queued before the next game starts, so that pending
                // work does not pile up and count as growth.
                QCoreApplication::processEvents();
                if (i == 0) std::printf("rss_after_first_kib %ld\n", ResidentKiB());
            }
            std::printf("rss_after_last_kib %ld\n", ResidentKiB());
        }
        // _Exit does not flush stdio, so without this the figures would be lost when stdout is a
        // pipe or a file.
        std::fflush(stdout);
        // The measured span ends at the first frame, not at a tidy shutdown.
        std::_Exit(0);
    }

    int m_newGames;
    bool m_seen = false;
};

}  // namespace

void ReportAtFirstFrame(QApplication& app, int argc, char** argv) {
    int newGames = 0;
    // Stops one short of the end, so that argv[i + 1] is an argument: a trailing "--new-games" is
    // ignored and newGames stays 0.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--new-games") == 0) newGames = std::atoi(argv[i + 1]);
    }
    app.installEventFilter(new FirstFrame(newGames));
}
