// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/FaceNames.h"
#include "pictures/PictureStore.h"
#include "pictures/Tiling.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QSet>
#include <QWidget>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Converts to one pixel format so that two images decoded differently compare by their pixel
// values alone; with premultiplied alpha, fully transparent pixels all become 0,0,0,0, so hidden
// colours under them do not count.
QImage comparable(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Mean absolute difference per colour channel, 0 to 255, of two pictures of the same size.
double meanDifference(const QImage& a, const QImage& b)
{
    const QImage x = comparable(a), y = comparable(b);
    qint64 sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q))
                   + qAbs(qAlpha(p) - qAlpha(q));
        }
    // The sum covers four channels per pixel, hence the divisor. For example, two 1 x 1 pictures
    // that differ by 255 in red only give 255 / 4 = 63.75. Callers pass pictures of equal size,
    // since y is read at x's coordinates.
    return double(sum) / (4.0 * x.width() * x.height());
}

QStringList facePaths()
{
    QStringList paths;
    // Sorting by name makes face k the k-th file, and the later tests rely on that order to pair
    // store faces with files.
    for (const QString& name : QDir(u":/faces"_s).entryList(QDir::Files, QDir::Name))
        paths << u":/faces/"_s + name;
    return paths;
}

// A JPEG is progressive when its frame header is SOF2, baseline when it is SOF0.
QByteArray jpegFrameMarker(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    // Starts after the two-byte start-of-image marker and walks segment by segment. Each segment
    // is 0xFF, a marker byte, then a big-endian length that counts its own two bytes. Any byte
    // other than 0xFF where a segment should start ends the walk with an empty result.
    for (qsizetype i = 2; i + 3 < data.size();) {
        if (uchar(data[i]) != 0xFF)
            return {};
        const uchar marker = uchar(data[i + 1]);
        if (marker == 0xC0)
            return "baseline";
        if (marker == 0xC2)
            return "progressive";
        // Skips the marker's two bytes plus the length field's value, landing on the next
        // segment's 0xFF.
        i += 2 + (uchar(data[i + 2]) << 8 | uchar(data[i + 3]));
    }
    return {};
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One store serves every slot, and the _data functions read from it too. QtTest runs
    // initTestCase first, so the store exists before any of them.
    void initTestCase() { store = std::make_unique<PictureStore>(); }

    void everyResourceDecodes()
    {
        // Ours are the files at the top and the faces; Qt keeps its own in other folders.
        QStringList paths = facePaths();
        for (const QString& name : QDir(u":/"_s).entryList(QDir::Files))
            paths << u":/"_s + name;
        // Eight top-level files are expected, matching the eight resource paths listed in
        // storePictures_data.
        QVERIFY(paths.size() >= PictureStore::faceCount + 8);
        for (const QString& path : paths) {
            QVERIFY2(QImageReader(path).canRead(), qPrintable(path));
            QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
        }
    }

    void storePictures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QPixmap>("picture");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("maxColours"); // 0: not a palette picture

        // Each row pairs a resource file with the store member built from it. The icon members are
        // compared as their 32 x 32 pixmaps.
        QTest::newRow("cardBack") << u":/back.gif"_s << store->cardBack << "gif"_ba << QSize(45, 60)
                                  << 256;
        QTest::newRow("backgroundTile")
            << u":/tile.jpg"_s << store->backgroundTile << "jpeg"_ba << QSize(272, 359) << 0;
        QTest::newRow("soundOnPicture")
            << u":/sound-on.ico"_s << store->soundOnPicture << "ico"_ba << QSize(32, 32) << 16;
        QTest::newRow("soundOffPicture")
            << u":/sound-off.ico"_s << store->soundOffPicture << "ico"_ba << QSize(32, 32) << 16;
        QTest::newRow("smiley") << u":/smiley.ico"_s << store->smiley << "ico"_ba << QSize(32, 32)
                                << 16;
        QTest::newRow("dialogIcon") << u":/dialog.ico"_s << store->dialogIcon.pixmap(32, 32)
                                    << "ico"_ba << QSize(32, 32) << 16;
        QTest::newRow("appIcon") << u":/app.ico"_s << store->appIcon.pixmap(32, 32) << "ico"_ba
                                 << QSize(32, 32) << 0;
        QTest::newRow("aboutPicture")
            << u":/about.jpg"_s << store->aboutPicture << "jpeg"_ba << QSize(90, 118) << 0;
    }

    void storePictures()
    {
        QFETCH(QString, path);
        QFETCH(QPixmap, picture);
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        QFETCH(int, maxColours);

        // The format comes from the reader's inspection of the file, so a file whose name suffix
        // disagrees with its contents fails here.
        QCOMPARE(QImageReader(path).format(), format);
        QCOMPARE(picture.size(), size);
        // The store's picture must match a fresh decode of the file pixel for pixel.
        QCOMPARE(comparable(picture.toImage()), comparable(QImage(path)));
        // Only fully opaque pixels are counted as colours. Premultiplying makes a partly
        // transparent pixel's stored value vary with its alpha, which would inflate the count.
        if (maxColours > 0) {
            QSet<QRgb> colours;
            const QImage image = comparable(picture.toImage());
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) == 255)
                        colours.insert(image.pixel(x, y));
            QVERIFY2(colours.size() <= maxColours, qPrintable(QString::number(colours.size())));
        }
    }

    void iconsAndBackHaveTransparentCorners_data()
    {
        QTest::addColumn<QPixmap>("picture");
        QTest::newRow("cardBack") << store->cardBack;
        QTest::newRow("soundOnPicture") << store->soundOnPicture;
        QTest::newRow("smiley") << store->smiley;
        QTest::newRow("dialogIcon") << store->dialogIcon.pixmap(32, 32);
    }

    void iconsAndBackHaveTransparentCorners()
    {
        QFETCH(QPixmap, picture);
        const QImage image = picture.toImage();
        // The top-left pixel must be fully transparent.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) == 255;
        // More than a quarter of the pixels must be fully opaque, e.g. more than 256 of a 32 x 32
        // picture's 1024, so a nearly empty picture fails.
        QVERIFY(opaque > image.width() * image.height() / 4);
    }

    void facesAreFortyTwoDifferentPictures()
    {
        // Compared as a card shows them: stretched to 45 x 60.
        QList<QImage> cards;
        for (const QPixmap& face : store->faces) {
            QVERIFY(!face.isNull());
            QCOMPARE(face.size(), cardSize);
            cards << face.toImage();
        }
        // Each unordered pair is checked once. Forty-two faces give 861 pairs, and each must
        // differ by more than 8 on the 0 to 255 scale.
        for (int a = 0; a < cards.size(); ++a)
            for (int b = a + 1; b < cards.size(); ++b)
                QVERIFY2(meanDifference(cards[a], cards[b]) > 8.0,
                         qPrintable(u"faces %1 and %2 look alike"_s.arg(a).arg(b)));
    }

    void faceFormatsAndSizes()
    {
        const QStringList paths = facePaths();
        QCOMPARE(paths.size(), PictureStore::faceCount);
        QMap<QByteArray, int> formats;
        int cardSized = 0, transparentGifs = 0;
        QSize smallest(1000, 1000), largest(0, 0);
        for (const QString& path : paths) {
            QImageReader reader(path);
            const QByteArray format = reader.format(); // ask before size(): the ICO reader forgets
            const QSize size = reader.size();
            ++formats[format];
            // Files of exactly 90 x 120 are only counted. Every other size must lie within 32..216
            // wide and 32..238 high, and feeds the bounds checked after the loop.
            if (size == QSize(90, 120)) {
                ++cardSized;
            } else {
                QVERIFY2(size.width() >= 32 && size.width() <= 216, qPrintable(path));
                QVERIFY2(size.height() >= 32 && size.height() <= 238, qPrintable(path));
                // boundedTo and expandedTo work per dimension, so smallest and largest may combine
                // the width of one file with the height of another. The starting values let the
                // first file set both.
                smallest = smallest.boundedTo(size);
                largest = largest.expandedTo(size);
            }
            // Transparency is judged on the decoded image, not the file header.
            if (format == "gif" && QImage(path).hasAlphaChannel())
                ++transparentGifs;
        }
        QCOMPARE(formats.value("gif"), 25);
        QCOMPARE(formats.value("jpeg"), 13);
        QCOMPARE(formats.value("ico"), 4);
        QCOMPARE(formats.size(), 3);
        QCOMPARE(cardSized, 22);
        QCOMPARE(smallest, QSize(32, 32));
        QCOMPARE(largest, QSize(216, 238));
        QVERIFY(transparentGifs > 0);
    }

    void jpegFacesAreBaselineAndProgressive()
    {
        QSet<QByteArray> kinds;
        for (const QString& path : facePaths())
            if (QImageReader(path).format() == "jpeg")
                kinds << jpegFrameMarker(path);
        // Both kinds must occur and nothing else. An unreadable file or a missing frame header
        // adds an empty entry, which makes the sets differ.
        QCOMPARE(kinds, (QSet<QByteArray>{"baseline", "progressive"}));
    }

    void storeShowsEachFaceFileFirstFrame()
    {
        // Face k is file k in name order, and only ever its first frame: decoded at its own size
        // for screens of higher density, and as a card shows it in the prepared store.
        const QStringList paths = facePaths();
        const PictureImages decoded = decodePictureFiles();
        for (int k = 0; k < PictureStore::faceCount; ++k) {
            // The first read() without jumping to another frame returns frame zero.
            const QImage first = QImageReader(paths[k]).read();
            QCOMPARE(comparable(decoded.faces[std::size_t(k)]), comparable(first));
            // The store's face must equal cardFace applied to that first frame, exactly and
            // without the format conversion.
            QCOMPARE(store->faces[std::size_t(k)].toImage(), cardFace(first));
        }
    }

    void multiFrameGifKeepsItsFirstFrame()
    {
        const QStringList paths = facePaths();
        int multiFrame = 0;
        for (int k = 0; k < PictureStore::faceCount; ++k) {
            QImageReader reader(paths[k]);
            // Single-frame files are skipped; only files with two or more frames exercise the
            // first-frame rule.
            if (reader.imageCount() < 2)
                continue;
            ++multiFrame;
            const QImage first = cardFace(reader.read());
            // A second read() advances the reader to the next frame.
            const QImage second = cardFace(reader.read());
            // The two frames must differ enough that the comparison at the next check could tell
            // which one the store kept.
            QVERIFY2(meanDifference(first, second) > 8.0, qPrintable(paths[k]));
            QCOMPARE(store->faces[std::size_t(k)].toImage(), first);
        }
        // Guards against the test passing with no multi-frame file to check.
        QVERIFY(multiFrame > 0);
    }

    // The build's pictures are the files as the game shows them, to the bit: no stale or
    // mangled copy is compiled in. The store shares them without copying a pixel.
    void preparedPicturesAreTheFilesAsShown()
    {
        // The expected set is rebuilt from the resource files when the test runs. The prepared set
        // is what PictureStore::prepared() returns.
        const PictureImages expected = cardReadyPictures(decodePictureFiles());
        const PictureImages prepared = PictureStore::prepared();
        QList<std::pair<QImage, QImage>> pairs;
        for (int k = 0; k < PictureStore::faceCount; ++k)
            pairs.append({prepared.faces[std::size_t(k)], expected.faces[std::size_t(k)]});
        pairs.append({prepared.back, expected.back});
        pairs.append({prepared.tile, expected.tile});
        pairs.append({prepared.soundOn, expected.soundOn});
        pairs.append({prepared.soundOff, expected.soundOff});
        pairs.append({prepared.smiley, expected.smiley});
        pairs.append({prepared.about, expected.about});
        pairs.append({prepared.dialogIcon, expected.dialogIcon});
        // The app icon holds several images. Their counts are compared first, so indexing both
        // lists in the loop stays in range.
        QCOMPARE(prepared.appIcon.size(), expected.appIcon.size());
        for (qsizetype i = 0; i < prepared.appIcon.size(); ++i)
            pairs.append({prepared.appIcon[i], expected.appIcon[i]});
        for (const auto& [got, want] : pairs) {
            // The format is compared on its own first, so a format mismatch is reported as such
            // rather than as a pixel mismatch.
            QCOMPARE(got.format(), want.format());
            QCOMPARE(got, want);
        }
        // Equal bit pointers show that the store's pixmaps and the prepared images share one pixel
        // buffer.
        for (int k = 0; k < PictureStore::faceCount; ++k)
            QCOMPARE(store->faces[std::size_t(k)].toImage().constBits(),
                     prepared.faces[std::size_t(k)].constBits());
        QCOMPARE(store->backgroundTile.toImage().constBits(), prepared.tile.constBits());
    }

    // A screen reader names face k from the table: it must stay in step with the picture files,
    // and no two faces may sound alike.
    void faceNamesFollowThePictureFiles()
    {
        const QStringList files = QDir(u":/faces"_s).entryList(QDir::Files, QDir::Name);
        QCOMPARE(faceNames().size(), std::size_t(PictureStore::faceCount));
        QSet<QString> names;
        for (int k = 0; k < PictureStore::faceCount; ++k) {
            const FaceName& face = faceNames()[std::size_t(k)];
            // The expected file name prefix is the zero-padded two-digit index, a dash, the
            // subject and a dot. For example, k = 7 with subject s gives "07-s.".
            const QString expected =
                u"%1-%2."_s.arg(k, 2, 10, QChar(u'0')).arg(QString::fromUtf8(face.subject));
            QVERIFY2(files[k].startsWith(expected), qPrintable(files[k]));
            QCOMPARE(faceName(k), face.name);
            QVERIFY(!face.name.isEmpty());
            // Names are lowercased, so two names that differ only in case count as duplicates and
            // shrink the set below faceCount.
            names.insert(face.name.toLower());
        }
        QCOMPARE(names.size(), PictureStore::faceCount);
        // Indices just outside 0..faceCount-1 must give an empty name.
        QVERIFY(faceName(-1).isEmpty() && faceName(PictureStore::faceCount).isEmpty());
    }

    void backIsOneSharedPicture()
    {
        const QPixmap copy = store->cardBack;
        // Copying a QPixmap keeps its cacheKey, so an equal key means the same shared picture.
        QCOMPARE(copy.cacheKey(), store->cardBack.cacheKey());
        // A stretching card image hands back the very picture it was given.
        QLabel card;
        card.setScaledContents(true);
        card.setPixmap(store->cardBack);
        QCOMPARE(card.pixmap().cacheKey(), store->cardBack.cacheKey());
        // No face may share the card back's picture data.
        for (const QPixmap& face : store->faces)
            QVERIFY(face.cacheKey() != store->cardBack.cacheKey());
    }

    void tileIsSeamless()
    {
        // The step across a tile border must look like any step inside the tile.
        const QImage tile = comparable(store->backgroundTile.toImage());
        const int w = tile.width(), h = tile.height();
        // These helpers return one-pixel-wide column and one-pixel-high row images of the tile.
        auto column = [&](int x) { return tile.copy(x, 0, 1, h); };
        auto row = [&](int y) { return tile.copy(0, y, w, 1); };
        double inner = 0;
        for (int x = 1; x < w; ++x)
            inner += meanDifference(column(x - 1), column(x));
        // The average difference between adjacent columns over the w - 1 inner steps sets the
        // scale for the wrap-around step.
        inner /= w - 1;
        // The wrap-around from the last column to the first must stay under 2.5 times the inner
        // average plus 1. With an inner average of 4, the limit is 11.
        QVERIFY2(meanDifference(column(w - 1), column(0)) < 2.5 * inner + 1.0, "left/right seam");
        inner = 0;
        for (int y = 1; y < h; ++y)
            inner += meanDifference(row(y - 1), row(y));
        inner /= h - 1;
        QVERIFY2(meanDifference(row(h - 1), row(0)) < 2.5 * inner + 1.0, "top/bottom seam");
    }

    void tileOrigins_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QList<QPoint>>("expected");
        QTest::newRow("main window 794 x 554")
            << QSize(794, 554)
            << QList<QPoint>{{0, 0}, {0, 359}, {272, 0}, {272, 359}, {544, 0}, {544, 359}};
        // With a 272 x 359 tile, a width equal to a multiple of 272 still gets an origin at that
        // edge. Origins are listed column by column.
        QTest::newRow("544 wide gets a third column")
            << QSize(544, 300) << QList<QPoint>{{0, 0}, {272, 0}, {544, 0}};
        QTest::newRow("718 high gets a third row")
            << QSize(200, 718) << QList<QPoint>{{0, 0}, {0, 359}, {0, 718}};
        QTest::newRow("smaller than a tile") << QSize(150, 100) << QList<QPoint>{{0, 0}};
    }

    void tileOrigins()
    {
        QFETCH(QSize, client);
        QFETCH(QList<QPoint>, expected);
        // The leading :: picks the free function, since this slot's own name hides it.
        QCOMPARE(::tileOrigins(client, store->backgroundTile.size()), expected);
    }

    void tileBackgroundCoversTheWindow()
    {
        QWidget window;
        window.resize(794, 554);
        // Filling with black first makes any pixel the background leaves unpainted show up as a
        // mismatch.
        QImage painted(window.size(), QImage::Format_RGB32);
        painted.fill(Qt::black);
        {
            QPainter painter(&painted);
            tileBackground(&window, painter, *store);
        }
        // Both images are RGB32, so the QRgb values compare with the same opaque alpha.
        const QImage tile = store->backgroundTile.toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                if (painted.pixel(x, y) != tile.pixel(x % tile.width(), y % tile.height()))
                    QFAIL(qPrintable(u"pixel %1,%2 is not the tile's"_s.arg(x).arg(y)));
    }

private:
    std::unique_ptr<PictureStore> store;
};

// QTEST_MAIN supplies main and the application object that QPixmap and QLabel need.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
