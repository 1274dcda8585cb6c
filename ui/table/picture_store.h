// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// CPictureStore: the pictures a table has loaded, by handle, and their
// pixmaps. A picture is rendered when it is first asked for, or ahead by
// RenderAhead; StartGame lets go of the pictures of the game before. All
// pixmaps are rendered at one device pixel ratio, the window's.

#include <QPixmap>

#include <cstdint>
#include <map>

#include "game/picture.h"

class CPictureStore {
public:
    // A new handle at every call; kNoPicture for a number that names no
    // picture.
    Picture Load(int number);
    // The picture number behind picture; 0 for a handle not (or no longer)
    // loaded.
    int Number(Picture picture) const;
    // The pixmap of picture, rendered now if it was not yet; a null pixmap
    // for a handle not loaded.
    QPixmap Pixmap(Picture picture);
    bool IsRendered(Picture picture) const;
    // Renders every loaded picture not rendered yet whose first showing
    // would wait for a render: those whose pixels were not kept.
    void RenderAhead();
    // Pictures rendered from now on have ratio, and those rendered before
    // are rendered again at it. False when ratio is the one already set.
    bool SetDevicePixelRatio(qreal ratio);
    // Runs start, which loads a game's pictures, and then lets go of every
    // picture loaded before it (no place shows those any more), giving the
    // memory of their pixels back to the system.
    template <typename Start>
    void StartGame(Start start) {
        const Picture firstOfGame{m_lastPicture + 1};
        ForgetUnpacked();
        start();
        LetGoBefore(firstOfGame);
    }
    std::size_t Count() const { return m_loaded.size(); }

private:
    static void ForgetUnpacked();
    void LetGoBefore(Picture firstOfGame);

    struct Loaded {
        int number;
        QPixmap pixmap;  // null until rendered
    };

    std::map<Picture, Loaded> m_loaded;
    std::uint32_t m_lastPicture = 0;
    qreal m_ratio = 1.0;
};
