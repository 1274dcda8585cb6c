// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// CPictureCtrl: a picture place of a dialog. It shows a pixmap (tagged
// with its device pixel ratio) inside its borders, tells its accessible
// name, and, with the notify style, reports single clicks: the second
// click of a double click is not a click. Screen readers see it as a
// graphic with its name and description; one that reports clicks offers
// the press action (ui/accessibility/picture_accessible.h).

#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>

#include <chrono>

class CPictureCtrl : public QWidget {
    Q_OBJECT

public:
    // Orca 43 clicks a flat review item by the mouse, and when the pointer
    // has not moved by the time it looks, takes its click for a failed one
    // and runs the press action as well. On a loaded machine the click may
    // come after the press: Orca runs the command while the registry waits
    // for its answer to the key's release, so the registry makes the click
    // only once Orca has pressed (traced over AT-SPI and X: the press, then
    // both clicks within some ms). Either way the second comes while the
    // neighbour lies where the first took a card from. A player acting on
    // purpose does not follow their own click or press that fast.
    static constexpr std::chrono::milliseconds kEchoOfAGesture = std::chrono::seconds(1);

    // styles: res::style flags; the borders are drawn from them.
    CPictureCtrl(unsigned styles, QWidget* parent);

    // The place shows pixmap (a null pixmap shows nothing) and is named
    // name. It takes the pixmap's size, its borders around it.
    void ShowPixmap(const QPixmap& pixmap, const QString& name);
    // Shows picture number (an icon drawn iconSize x iconSize, for iconSize
    // above 0) when the place is first shown, unless ShowPixmap has given it
    // a picture by then: a picture replaced before the window appears is
    // never rendered.
    void ShowPictureOnShow(int number, int iconSize, const QString& name);
    // Renders that picture again if the place still shows it and the
    // window's device pixel ratio is no longer the one it was rendered at.
    void FollowPixelRatio();
    QPixmap pixmap() const { return m_pixmap; }

    // With the notify style.
    bool ReportsClicks() const;
    // A click from outside the mouse (a screen reader's press action):
    // taken only where a mouse click would reach the place now, and then
    // reported once the caller has returned (PressSoon). A press and a
    // mouse click on the place close after each other are the same gesture
    // told twice: the second is not taken (kEchoOfAGesture).
    void Press();

signals:
    void clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void SetPixmap(const QPixmap& pixmap);
    void MouseButtonMet();
    static bool Echoes(const QElapsedTimer& since);

    unsigned m_styles;
    QPixmap m_pixmap;
    bool m_pressed = false;
    QElapsedTimer m_sinceMouseButton;  // invalid until the first
    QElapsedTimer m_sincePress;        // invalid until the first
    int m_ownNumber = 0;               // the picture of ShowPictureOnShow, while shown
    int m_ownIconSize = 0;
};
