// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table/place_descriptions.h"

#include <array>

#include "game/resource_ids.h"

namespace {

struct Row {
    const std::array<int, 6>& places;
    const char* words;
};

const Row kRows[] = {
    {controls::kComputerPlaces, "computer's hand, place %1"},
    {controls::kPlayerPlaces, "your hand, place %1"},
    {controls::kAttackPlaces, "table, attack %1"},
    {controls::kDefencePlaces, "table, defence %1"},
};

const char kTrumpPlace[] = "trump card";

}  // namespace

std::vector<std::pair<int, QString>> PlaceDescriptions() {
    std::vector<std::pair<int, QString>> places;
    for (const Row& row : kRows) {
        for (std::size_t k = 0; k < row.places.size(); ++k)
            places.emplace_back(row.places[k], QString::fromLatin1(row.words).arg(k + 1));
    }
    places.emplace_back(controls::kTrumpPlace, QString::fromLatin1(kTrumpPlace));
    places.emplace_back(controls::kDeckPlace, QStringLiteral("deck"));
    places.emplace_back(controls::kTrashPicture, QStringLiteral("trash"));
    return places;
}

QString TrumpDescription(const char* suit) {
    return QStringLiteral("%1, %2 are trumps").arg(QLatin1String(kTrumpPlace), QLatin1String(suit));
}
