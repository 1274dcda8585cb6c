// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table/picture_store.h"

#include <malloc.h>

#include "ui/pictures/picture_cache.h"

Picture CPictureStore::Load(int number) {
    if (!PictureExists(number)) return kNoPicture;
    const Picture picture{++m_lastPicture};
    m_loaded.emplace(picture, Loaded{number, QPixmap()});
    return picture;
}

int CPictureStore::Number(Picture picture) const {
    const auto loaded = m_loaded.find(picture);
    return loaded == m_loaded.end() ? 0 : loaded->second.number;
}

QPixmap CPictureStore::Pixmap(Picture picture) {
    const auto loaded = m_loaded.find(picture);
    if (loaded == m_loaded.end()) return {};
    Loaded& shown = loaded->second;
    if (shown.pixmap.isNull()) shown.pixmap = PicturePixmap(shown.number, m_ratio);
    return shown.pixmap;
}

bool CPictureStore::IsRendered(Picture picture) const {
    const auto loaded = m_loaded.find(picture);
    return loaded != m_loaded.end() && !loaded->second.pixmap.isNull();
}

void CPictureStore::RenderAhead() {
    for (auto& [picture, loaded] : m_loaded) {
        if (loaded.pixmap.isNull() && !PixelsKept(loaded.number, m_ratio))
            loaded.pixmap = PicturePixmap(loaded.number, m_ratio);
    }
}

void CPictureStore::ForgetUnpacked() {
    ForgetUnpackedPixels();
}

// A game shows up to all of its 38 pictures, near a megabyte unpacked: what
// they took goes back to the system, not just to the program's heap, where
// it would stay the program's.
void CPictureStore::LetGoBefore(Picture firstOfGame) {
    const auto end = m_loaded.lower_bound(firstOfGame);
    if (end == m_loaded.begin()) return;
    m_loaded.erase(m_loaded.begin(), end);
    malloc_trim(0);
}

bool CPictureStore::SetDevicePixelRatio(qreal ratio) {
    if (ratio == m_ratio) return false;
    m_ratio = ratio;
    for (auto& [picture, loaded] : m_loaded) {
        if (!loaded.pixmap.isNull()) loaded.pixmap = PicturePixmap(loaded.number, m_ratio);
    }
    return true;
}
