// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// CLinkLabel: a text label that opens a link target when clicked. It shows
// its text in its own underlined copy of the dialog font, in the normal
// colour, the hover colour while the mouse is over it (holding the mouse
// until a move leaves it) and the visited colour after a successful open;
// it is sized to its text so that only the text reacts to the mouse, and
// shows a pointing hand and a tool tip with its target.

#include <functional>

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

#include "ui/opener/link_outcome.h"

class CLinkLabel : public QLabel {
    Q_OBJECT

public:
    // Opens a target and calls done with the outcome, as OpenTarget does.
    using Opener =
        std::function<void(const QString& target, QObject* context, std::function<void(LinkOutcome)> done)>;

    explicit CLinkLabel(const QString& text, QWidget* parent = nullptr);

    // The opener every label uses; OpenTarget unless replaced. Returns the
    // one it replaces.
    static Opener SetOpener(Opener opener);

    // Takes over the label once its dialog has placed it: the target
    // defaults to the text and the text to the target, the font becomes
    // the underlined copy, the label is fitted to its text.
    void Attach();
    // The shown text does not change.
    void SetTarget(const QString& target);
    void MarkVisited(bool visited);
    void FitToText();
    void ShowOpenError(int code);

    QString Target() const { return m_target; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void OnLabelClicked();
    void OnOpened(LinkOutcome outcome);
    void LoadDefaultCursor();
    QColor TextColour() const;
    void SetHover(bool hover);

    const QColor m_colourNormal{0, 0, 238};
    const QColor m_colourVisited{85, 26, 139};
    const QColor m_colourHover{255, 92, 0};
    bool m_isHover = false;
    bool m_isVisited = false;
    const bool m_showUnderline = true;
    const bool m_fitToText = true;
    QString m_target;
    QFont m_linkFont;
    bool m_attached = false;
    bool m_pressed = false;
    bool m_opening = false;
};
