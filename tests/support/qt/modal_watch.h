// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QWidget>

#include <functional>

// A modal run blocks the test inside the click or key that opens it; a
// watch acts on each modal window as it is shown, from inside that
// window's own run, as a user would once it is on screen. It stops
// watching when it goes out of scope.
class ModalWatch : public QObject {
public:
    // act returns false once it wants to see no more windows.
    explicit ModalWatch(std::function<bool(QWidget*)> act);
    ~ModalWatch() override;
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(QWidget*)> m_act;
    bool m_watching = true;
};

// Acts on the next modal window of class T only.
template <class T>
class NextModal {
public:
    explicit NextModal(std::function<void(T*)> act)
        : m_watch([this, act = std::move(act)](QWidget* window) {
              auto* wanted = qobject_cast<T*>(window);
              if (!wanted) return true;
              m_seen = true;
              act(wanted);
              return false;
          }) {}

    bool Seen() const { return m_seen; }

private:
    bool m_seen = false;
    ModalWatch m_watch;
};
