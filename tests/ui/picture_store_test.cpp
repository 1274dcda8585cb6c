// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

#include "game/resource_ids.h"
#include "ui/table/picture_store.h"

namespace {

using namespace pictures;

// The 38 numbers a game loads: 36 cards, the marbled back and the felt.
std::vector<int> GameNumbers() {
    // The order matters to the tests below: the cards come first in ascending number, and the back
    // and the felt are appended after the sort so that they stay last. So front() is the lowest
    // card and back() is the felt.
    std::vector<int> numbers;
    for (const auto& suit : kCardPictures)
        numbers.insert(numbers.end(), std::begin(suit), std::end(suit));
    std::sort(numbers.begin(), numbers.end());
    numbers.push_back(kMarbledBack);
    numbers.push_back(kFelt);
    return numbers;
}

// Handles come back in the order of GameNumbers(), so handle i belongs to number i; the new-game
// test compares the two by index.
std::vector<Picture> LoadGame(CPictureStore& store) {
    std::vector<Picture> game;
    for (int number : GameNumbers())
        game.push_back(store.Load(number));
    return game;
}

TEST(PictureStore, EveryLoadGivesANewHandleAndNoneForANumberWithoutPicture) {
    struct Row {
        const char* holds;
        int number;
        bool exists;
    };
    // A number can have a picture elsewhere and still be refused here: the window icon is no
    // picture of the table, so its load must give kNoPicture just as 0 and -1 do.
    const Row rows[] = {{"first card", kCardPictures[kClubs][kQueen], true},
                        {"no picture 164", 164, false},
                        {"striped back", kStripedBack, true},
                        {"felt", kFelt, true},
                        {"window icon", kWindowIcon, false},
                        {"zero", 0, false},
                        {"negative", -1, false}};
    CPictureStore store;
    // One set for all rows, so a handle shared by two different numbers fails as surely as one
    // given twice for the same number.
    std::set<Picture> handles;
    for (const Row& row : rows) {
        for (int twice = 0; twice < 2; ++twice) {
            const Picture picture = store.Load(row.number);
            if (!row.exists) {
                EXPECT_EQ(picture, kNoPicture) << row.holds;
                continue;
            }
            EXPECT_NE(picture, kNoPicture) << row.holds;
            EXPECT_TRUE(handles.insert(picture).second) << row.holds << ": handle given twice";
            EXPECT_EQ(store.Number(picture), row.number) << row.holds;
        }
    }
    // Three rows exist and each is loaded twice, so six handles are counted; the refused loads
    // must leave no entry behind.
    EXPECT_EQ(store.Count(), handles.size());
    EXPECT_EQ(store.Number(kNoPicture), 0);
    EXPECT_TRUE(store.Pixmap(kNoPicture).isNull());
}

// Ahead of their showing, only SVG renders: at ratio 1 every picture of a
// game has kept pixels, at 2 none has.
TEST(PictureStore, APictureIsRenderedWhenFirstAskedForOrAheadIfFromItsSvg) {
    for (const qreal ratio : {1.0, 2.0}) {
        CPictureStore store;
        store.SetDevicePixelRatio(ratio);
        const std::vector<Picture> game = LoadGame(store);
        for (Picture picture : game)
            EXPECT_FALSE(store.IsRendered(picture));

        // Asking for one picture must render that one and leave its neighbour waiting. Its size in
        // device-independent units is 69 by 94 at either ratio.
        const QPixmap shown = store.Pixmap(game[3]);
        EXPECT_EQ(shown.deviceIndependentSize(), QSizeF(69, 94)) << ratio;
        EXPECT_TRUE(store.IsRendered(game[3]));
        EXPECT_FALSE(store.IsRendered(game[4]));

        store.RenderAhead();
        for (Picture picture : game) {
            // This one was rendered on request above, so at ratio 1 it would break the expectation
            // that the others are still waiting.
            if (picture == game[3]) continue;
            // Checked before Pixmap() is called on the same picture, since that call renders it
            // and would hide what RenderAhead() did.
            EXPECT_EQ(store.IsRendered(picture), ratio != 1.0) << store.Number(picture) << " at " << ratio;
            EXPECT_EQ(store.Pixmap(picture).deviceIndependentSize(), QSizeF(69, 94)) << store.Number(picture);
        }
        // Asked for again, the same rendering comes back.
        EXPECT_EQ(store.Pixmap(game[3]).cacheKey(), shown.cacheKey()) << ratio;
    }
}

TEST(PictureStore, ANewGameLetsGoOfThePicturesOfTheGameBefore) {
    CPictureStore store;
    std::vector<Picture> before;
    store.StartGame([&] { before = LoadGame(store); });
    for (Picture picture : before)
        store.Pixmap(picture);
    ASSERT_EQ(store.Count(), GameNumbers().size());

    for (int game = 0; game < 100; ++game) {
        std::vector<Picture> now;
        // The old handles must work until the callback returns and be dead right after it, so the
        // same handles are checked inside the callback and again below.
        store.StartGame([&] {
            now = LoadGame(store);
            // While the new game loads, the old one is still on show.
            EXPECT_EQ(store.Number(before.front()), GameNumbers().front());
            EXPECT_FALSE(store.Pixmap(before.back()).isNull());
        });
        // The count stays at 38 in each round; if old games were kept, it would reach 76 after the
        // first round.
        EXPECT_EQ(store.Count(), GameNumbers().size()) << "game " << game;
        for (Picture picture : before) {
            // This also shows that no old handle was given out again for the new game: a reused
            // one would answer with a picture's number instead of 0.
            EXPECT_EQ(store.Number(picture), 0);
            EXPECT_TRUE(store.Pixmap(picture).isNull());
        }
        for (std::size_t i = 0; i < now.size(); ++i)
            EXPECT_EQ(store.Number(now[i]), GameNumbers()[i]);
        before = now;
    }
}

TEST(PictureStore, ANewRatioRendersAgainWhatWasRendered) {
    CPictureStore store;
    const Picture shown = store.Load(kCardPictures[kHearts][kAce]);
    const Picture waiting = store.Load(kMarbledBack);
    store.Pixmap(shown);

    EXPECT_FALSE(store.SetDevicePixelRatio(1.0)) << "the ratio it has";
    ASSERT_TRUE(store.SetDevicePixelRatio(2.0));
    // Both states are read before the loop below, whose Pixmap() calls render the waiting picture
    // too.
    EXPECT_TRUE(store.IsRendered(shown));
    EXPECT_FALSE(store.IsRendered(waiting)) << "a picture not shown yet waits still";
    for (Picture picture : {shown, waiting}) {
        const QPixmap pixmap = store.Pixmap(picture);
        EXPECT_EQ(pixmap.devicePixelRatio(), 2.0) << store.Number(picture);
        // Twice the pixels each way, 2 * 69 by 2 * 94, while the size on the table stays 69 by 94.
        EXPECT_EQ(pixmap.size(), QSize(138, 188)) << store.Number(picture);
        EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(69, 94)) << store.Number(picture);
    }
    // The loop has rendered the waiting picture at ratio 2 by now, so going back must replace its
    // 138 by 188 pixels, not keep them.
    ASSERT_TRUE(store.SetDevicePixelRatio(1.0));
    EXPECT_EQ(store.Pixmap(waiting).size(), QSize(69, 94));
}

}  // namespace
