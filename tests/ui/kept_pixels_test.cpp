// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QResource>
#include <QTemporaryDir>

#include <string>
#include <utility>
#include <vector>

#include "game/resource_ids.h"
#include "render/svg_pixels.h"
#include "ui/pictures/picture_cache.h"

namespace {

using namespace pictures;

struct Kept {
    std::string holds;  // names the picture and size in a failure
    QString svg;
    QSize size;     // invalid: the picture's own
    QPixmap shown;  // what the program shows at ratio 1
};

// What the build must keep: every card and back at its own size, the window
// icon at each size it is made of.
std::vector<Kept> MustKeep() {
    std::vector<Kept> kept;
    const QDir folder(QStringLiteral(":/pictures"));
    for (const QString& name : folder.entryList({QStringLiteral("*.svg")})) {
        if (name.startsWith(QStringLiteral("icon-"))) continue;
        const int number = name.chopped(4).toInt();
        kept.push_back({name.toStdString(), folder.filePath(name), QSize(), PicturePixmap(number, 1.0)});
    }
    const QString icon = QStringLiteral("icon-%1.svg").arg(kWindowIcon);
    for (int size : kWindowIconSizes)
        kept.push_back({icon.toStdString() + " at " + std::to_string(size), folder.filePath(icon),
                        QSize(size, size), IconPixmap(kWindowIcon, size, 1.0)});
    return kept;
}

TEST(KeptPixels, EqualAFreshRenderOfEveryPictureAndAreWhatIsShown) {
    const std::vector<Kept> kept = MustKeep();
    ASSERT_GE(kept.size(), 38u + std::size(kWindowIconSizes));
    for (const Kept& picture : kept) {
        const QResource raw(QStringLiteral(":/pixels/") +
                            PixelName(QFileInfo(picture.svg).fileName(), picture.size));
        ASSERT_TRUE(raw.isValid()) << picture.holds << ": no kept pixels";
        const QImage fresh = RenderSvg(picture.svg, picture.size, 1.0);
        ASSERT_FALSE(fresh.isNull()) << picture.holds;
        EXPECT_EQ(PixelImage(raw.uncompressedData()), fresh)
            << picture.holds << ": kept pixels differ from a render";
        EXPECT_EQ(picture.shown.toImage(), fresh) << picture.holds << ": shown pixels differ from a render";
    }
    // Nothing kept that the program would never read (a size or name that
    // went out of step between the build and the program).
    EXPECT_EQ(QDir(QStringLiteral(":/pixels")).entryList().size(), qsizetype(kept.size()));
}

// Every picture as rendered at ratios 1 and 2, folded into one digest and
// pinned: a change of how SVGs become pixels must leave every pixel as it
// was. (A new Qt may render differently; then the pin is to be checked by
// eye and renewed.)
TEST(KeptPixels, RendersAreThePinnedPixels) {
    QCryptographicHash digest(QCryptographicHash::Sha256);
    const QDir folder(QStringLiteral(":/pictures"));
    int rendered = 0;
    for (const QString& name : folder.entryList({QStringLiteral("*.svg")})) {
        const QList<QSize> sizes = name.startsWith(QStringLiteral("icon-"))
                                       ? QList<QSize>{QSize(16, 16), QSize(48, 48), QSize(64, 64)}
                                       : QList<QSize>{QSize()};
        for (const QSize size : sizes)
            for (const qreal ratio : {1.0, 2.0}) {
                const QImage image = RenderSvg(folder.filePath(name), size, ratio);
                ASSERT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied) << name.toStdString();
                digest.addData(name.toUtf8());
                digest.addData(PixelBytes(image));
                ++rendered;
            }
    }
    EXPECT_EQ(rendered, 2 * (39 + 2 * 3));
    EXPECT_EQ(digest.result().toHex().toStdString(),
              "504f82b7acfcd9b446cb92402a6c090011090ce1fccf1380e915ec7cefa437fe")
        << "with Qt " << qVersion();
}

TEST(KeptPixels, NoRenderOfWhatIsNoSvg) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile text(folder.filePath(QStringLiteral("text.svg")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture here");
    text.close();
    for (const QString& path : {folder.filePath(QStringLiteral("missing.svg")), text.fileName()})
        for (const QSize size : {QSize(), QSize(16, 16)})
            EXPECT_TRUE(RenderSvg(path, size, 2.0).isNull()) << path.toStdString() << " at " << size.width();
}

TEST(KeptPixels, RawFormRoundTripsAtAnyAlignmentAndRejectsWrongSizes) {
    QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            image.setPixel(x, y, qRgba(x * 80, y * 120, 7, 255));
    QImage read;
    {
        // The image outlives the bytes it was made of.
        QByteArray bytes = PixelBytes(image);
        ASSERT_EQ(bytes.size(), 8 + 3 * 2 * 4);
        read = PixelImage(std::move(bytes));
    }
    EXPECT_EQ(read, image) << "aligned";
    // One byte off the words' alignment must still read right (by a copy).
    const QByteArray shifted = QByteArray(1, '\0') + PixelBytes(image);
    EXPECT_EQ(PixelImage(QByteArray::fromRawData(shifted.constData() + 1, shifted.size() - 1)), image)
        << "unaligned";

    struct Row {
        const char* holds;
        QByteArray bytes;
    };
    const QByteArray bytes = PixelBytes(image);
    QByteArray zeroWide = bytes;
    zeroWide[0] = 0;
    const Row rows[] = {{"empty", QByteArray()},
                        {"header cut short", bytes.left(7)},
                        {"a pixel missing", bytes.chopped(4)},
                        {"a byte too many", bytes + '\0'},
                        {"zero width", zeroWide}};
    for (const Row& row : rows)
        EXPECT_TRUE(PixelImage(row.bytes).isNull()) << row.holds;
}

}  // namespace
