// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/qt/shown_picture.h"

#include <QImage>
#include <QPixmap>
#include <QString>

#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

#include "game/resource_ids.h"
#include "ui/pictures/picture_cache.h"
#include "ui/table/picture_names.h"

namespace {

// Every picture number of the program: the cards, the backs and the felt.
std::vector<int> PictureNumbers() {
    std::vector<int> numbers{pictures::kStripedBack, pictures::kMarbledBack, pictures::kFelt};
    for (const auto& suit : pictures::kCardPictures)
        numbers.insert(numbers.end(), std::begin(suit), std::end(suit));
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

const std::vector<QImage>& ImagesAt(qreal ratio, const std::vector<int>& numbers) {
    static std::map<qreal, std::vector<QImage>> images;
    auto& list = images[ratio];
    if (list.empty()) {
        for (int n : numbers)
            list.push_back(PicturePixmap(n, ratio).toImage());
    }
    return list;
}

}  // namespace

int PictureNumberIn(const QPixmap& pixmap) {
    if (pixmap.isNull()) return 0;
    // Pixmaps with the same cache key hold the same pixels, so each one
    // shown is compared with the pictures only once. The window renders
    // each picture once and shares it, so the memo stays small; it is
    // emptied should it ever grow, to keep memory flat in long runs.
    static std::map<qint64, int> told;
    if (const auto found = told.find(pixmap.cacheKey()); found != told.end()) return found->second;
    if (told.size() > 256) told.clear();
    static const std::vector<int> numbers = PictureNumbers();
    const QImage shown = pixmap.toImage();
    const auto& images = ImagesAt(pixmap.devicePixelRatio(), numbers);
    int number = -1;
    for (std::size_t i = 0; i < numbers.size() && number < 0; ++i) {
        if (images[i] == shown) number = numbers[i];
    }
    told[pixmap.cacheKey()] = number;
    return number;
}

int PictureNumberNamed(const QString& name) {
    for (int n : PictureNumbers()) {
        if (PictureName(n) == name) return n;
    }
    return 0;
}
