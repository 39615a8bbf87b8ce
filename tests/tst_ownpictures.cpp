// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's own pictures (parilo --bilder): faces cut from the middle of each picture at the
// screen's density, in the order of their names, named after their files; a whole game with them;
// and a folder that is missing, odd or hostile, which gets one German message and never stops the
// game, hangs it or is followed out of the folder.
#include "MainWindowFixture.h"
#include "TestFiles.h"

#include "app/OwnPicturesOnBoard.h"
#include "pictures/FaceNames.h"
#include "pictures/OwnPictures.h"
#include "ui/Board.h"
#include "ui/Style.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A picture of one colour with a middle of another: the card's shape at the picture's centre and
// a little more, so that smoothing does not bring the border in. A face cut from the middle shows
// only the middle's colour; a stretched or shrunk one shows the border at its edges.
QImage middleAndBorder(QSize size, QColor middle, QColor border)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(border);
    const int width = std::min(size.width(), size.height() * 3 / 4);
    const int height = std::min(size.height(), size.width() * 4 / 3);
    const int margin = std::max(2, width / 30);
    QPainter(&image).fillRect(
        QRect((size.width() - width) / 2, (size.height() - height) / 2, width, height)
            .adjusted(-margin, -margin, margin, margin),
        middle);
    return image;
}

// The same with grain over it, as a camera's photos have: as JPEG it is far larger than one read
// of the file, so its decoding goes through many of them.
QImage grainy(QSize size, QColor middle, QColor border)
{
    QImage image = middleAndBorder(size, middle, border);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grain = int(random.bounded(49u)) - 24;
            const auto add = [grain](int value) { return std::clamp(value + grain, 0, 255); };
            line[x] = qRgb(add(qRed(line[x])), add(qGreen(line[x])), add(qBlue(line[x])));
        }
    }
    return image;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        qFatal("could not write %s", format);
    return bytes;
}

QByteArray somePicture(const char* format)
{
    return encoded(middleAndBorder({120, 90}, Qt::red, Qt::blue), format);
}

bool near(QRgb a, QColor b)
{
    return std::abs(qRed(a) - b.red()) < 40 && std::abs(qGreen(a) - b.green()) < 40
           && std::abs(qBlue(a) - b.blue()) < 40;
}

// Every pixel of the face, its edges included, is of this colour.
bool allOf(const QImage& face, QColor colour)
{
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            if (!near(face.pixel(x, y), colour))
                return false;
    return true;
}

// A JPEG whose header says it is 20,000 x 20,000 pixels: a few hundred bytes that would decode to
// 1.6 GB.
QByteArray jpegBomb()
{
    QByteArray bytes = somePicture("jpg");
    const qsizetype frame = bytes.indexOf("\xFF\xC0");
    if (frame < 0)
        qFatal("no baseline frame header");
    for (const qsizetype at : {frame + 5, frame + 7}) {
        bytes[at] = char(20000 >> 8);
        bytes[at + 1] = char(20000 & 0xFF);
    }
    return bytes;
}

// A BMP header of 12,000 x 12,000 pixels and nothing after it. (Qt's own reader refuses more
// than 16,384 x 16,384.)
QByteArray bmpBomb()
{
    QByteArray bytes = somePicture("bmp").left(54);
    for (const int at : {18, 22}) {
        bytes[at] = char(12000 & 0xFF);
        bytes[at + 1] = char(12000 >> 8);
        bytes[at + 2] = 0;
        bytes[at + 3] = 0;
    }
    return bytes;
}

using Setup = std::function<void(const QString& folder, const QString& outside)>;

// Removes what the test made under the folder, names that are not UTF-8 included, which Qt's
// own removal cannot name.
void removeAll(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (DIR* dir = ::opendir(path.constData())) {
        while (const dirent* entry = ::readdir(dir))
            if (entry->d_name[0] != '.')
                ::unlinkat(::dirfd(dir), entry->d_name, 0);
        ::closedir(dir);
    }
}

} // namespace

Q_DECLARE_METATYPE(Setup)

class TestOwnPictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { style::registerEmbeddedFonts(); }

    void facesAreCutFromTheMiddleInNameOrder_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("ordinary screen") << 1.0;
        QTest::newRow("dense screen") << 2.0;
        QTest::newRow("one and a half") << 1.5;
    }

    void facesAreCutFromTheMiddleInNameOrder()
    {
        QFETCH(qreal, ratio);
        QTemporaryDir dir;
        // Wide and tall pictures, large and smaller than a card, in three formats.
        writeBytes(dir.filePath(u"Oma Erna.jpg"_s),
                   encoded(middleAndBorder({1600, 600}, Qt::red, Qt::blue), "jpg"));
        writeBytes(dir.filePath(u"Bello_der_Hund.png"_s),
                   encoded(middleAndBorder({300, 1000}, Qt::green, Qt::yellow), "png"));
        writeBytes(dir.filePath(u"Zug.bmp"_s),
                   encoded(middleAndBorder({40, 20}, Qt::magenta, Qt::black), "bmp"));
        writeBytes(dir.filePath(u"Apfel.foto"_s), // the contents count, not the ending
                   encoded(middleAndBorder({200, 200}, Qt::cyan, Qt::darkRed), "png"));
        writeBytes(dir.filePath(u"Regen.jpg"_s),
                   encoded(grainy({1600, 1200}, Qt::darkGreen, Qt::white), "jpg"));

        const OwnPictures own = loadOwnPictures(dir.path(), ratio);
        QCOMPARE(own.names, (QStringList{u"Apfel"_s, u"Bello der Hund"_s, u"Oma Erna"_s, u"Regen"_s,
                                         u"Zug"_s}));
        QVERIFY2(own.fileProblems.isEmpty(), qPrintable(own.fileProblems.join(u'\n')));
        QVERIFY(own.folderProblem.isEmpty());
        const QList<QColor> middles{Qt::cyan, Qt::green, Qt::red, Qt::darkGreen, Qt::magenta};
        const QSize pixels(qCeil(45 * ratio), qCeil(60 * ratio));
        QCOMPARE(own.faces.size(), 5);
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(own.faces[k].size(), pixels);
            QCOMPARE(own.faces[k].devicePixelRatio(), ratio);
            QVERIFY2(allOf(own.faces[k], middles[k]), qPrintable(own.names[k]));
        }
        QCOMPARE(own.message(),
                 u"Im Ordner „%1“ sind nur 5 Bilder.\nEine Stufe braucht 18, 30 oder 42 "
                 "verschiedene Bilder; die fehlenden ergänzt das Spiel mit seinen eigenen."_s.arg(
                     dir.path()));
    }

    void atMost42FacesAndNothingToSay()
    {
        QTemporaryDir dir;
        const QByteArray picture = somePicture("png");
        for (int k = 0; k < 50; ++k)
            writeBytes(dir.filePath(u"Bild %1.png"_s.arg(k, 2, 10, QChar(u'0'))), picture);
        const OwnPictures own = loadOwnPictures(dir.path(), 1.0);
        QCOMPARE(own.faces.size(), 42);
        QCOMPARE(own.names.constFirst(), u"Bild 00"_s);
        QCOMPARE(own.names.constLast(), u"Bild 41"_s);
        QCOMPARE(own.message(), QString());
    }

    void namesFromFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("space") << u"Oma Erna.jpg"_s << u"Oma Erna"_s;
        QTest::newRow("dots") << u"Urlaub 2019.Strand.jpeg"_s << u"Urlaub 2019.Strand"_s;
        QTest::newRow("underscores") << u"mein_roter__Ball.png"_s << u"mein roter Ball"_s;
        QTest::newRow("no ending") << u"Schaukel"_s << u"Schaukel"_s;
        QTest::newRow("umlauts") << u"Großvater Jürgen.gif"_s << u"Großvater Jürgen"_s;
    }

    void namesFromFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QCOMPARE(faceNameFromFile(file), name);
    }

    void badInput_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("folderName"); // below the test's folder
        QTest::addColumn<int>("faces");
        QTest::addColumn<QStringList>("messageHas"); // %1: the folder as named

        const auto none = [](const QString&, const QString&) {};
        const QString noPicture = u"Im Ordner „%1“ ist kein Bild, das das Spiel lesen kann."_s;
        const QString ownFaces = u"Das Spiel zeigt seine eigenen Bilder."_s;
        const QString notUsed = u"Nicht verwendet aus dem Ordner „%1“:"_s;
        const QString damaged = u"„%1“ ist beschädigt oder unvollständig."_s;
        const QString link = u"„%1“ ist eine Verknüpfung; das Spiel folgt ihr nicht."_s;
        const QString notPicture = u"„%1“ ist kein Bild, das das Spiel lesen kann."_s;

        QTest::newRow("missing folder")
            << Setup(none) << u"fehlt"_s << 0
            << QStringList{u"Den Ordner „%1“ gibt es nicht.\n"_s + ownFaces};
        QTest::newRow("a file, not a folder") << Setup([](const QString& folder, const QString&) {
            QDir().rmdir(folder);
            writeBytes(folder, somePicture("png"));
        }) << u"bilder"_s << 0 << QStringList{u"„%1“ ist kein Ordner.\n"_s + ownFaces};
        QTest::newRow("a FIFO, not a folder") << Setup([](const QString& folder, const QString&) {
            QDir().rmdir(folder);
            QCOMPARE(::mkfifo(QFile::encodeName(folder).constData(), 0600), 0);
        }) << u"bilder"_s << 0 << QStringList{u"„%1“ ist kein Ordner."_s};
        QTest::newRow("empty folder")
            << Setup(none) << u"bilder"_s << 0 << QStringList{noPicture + u'\n' + ownFaces};
        QTest::newRow("no picture among the files")
            << Setup([](const QString& folder, const QString&) {
                   writeBytes(folder + u"/notiz.txt"_s, "Oma hat Geburtstag\n");
                   writeBytes(folder + u"/leer.png"_s, {});
               })
            << u"bilder"_s << 0
            << QStringList{noPicture + u'\n' + notUsed + u'\n' + notPicture.arg(u"leer.png"_s)
                           + u'\n' + notPicture.arg(u"notiz.txt"_s) + u'\n' + ownFaces};
        const auto cut = [](const QByteArray& bytes) { return bytes.left(bytes.size() * 2 / 3); };
        QTest::newRow("cut off and corrupt")
            << Setup([cut](const QString& folder, const QString&) {
                   writeBytes(folder + u"/a.jpg"_s, cut(somePicture("jpg")));
                   // A photo cut off after many reads, once in the middle of one and once
                   // where a read of a power of two ends.
                   const QByteArray photo = encoded(grainy({1600, 1200}, Qt::red, Qt::blue), "jpg");
                   QVERIFY(photo.size() > 3 * 65536);
                   writeBytes(folder + u"/a2.jpg"_s, cut(photo));
                   writeBytes(folder + u"/a3.jpg"_s, photo.left(2 * 65536));
                   writeBytes(folder + u"/b.png"_s, cut(somePicture("png")));
                   writeBytes(folder + u"/c.bmp"_s, cut(somePicture("bmp")));
                   writeBytes(folder + u"/d.gif"_s, cut(readBytes(u":/faces/00-elephant.gif"_s)));
                   QByteArray png = somePicture("png");
                   for (qsizetype at = png.size() / 2; at < png.size() - 20; ++at)
                       png[at] = char(at * 7);
                   writeBytes(folder + u"/e.png"_s, png);
                   writeBytes(folder + u"/gut.gif"_s, readBytes(u":/faces/00-elephant.gif"_s));
               })
            << u"bilder"_s << 1
            << QStringList{notUsed + u'\n' + damaged.arg(u"a.jpg"_s) + u'\n'
                           + damaged.arg(u"a2.jpg"_s) + u'\n' + damaged.arg(u"a3.jpg"_s) + u'\n'
                           + damaged.arg(u"b.png"_s) + u'\n' + damaged.arg(u"c.bmp"_s) + u'\n'
                           + damaged.arg(u"d.gif"_s) + u'\n' + damaged.arg(u"e.png"_s) + u'\n'
                           + u"Im Ordner „%1“ ist nur 1 Bild."_s};
        QTest::newRow("links, inside and out")
            << Setup([](const QString& folder, const QString& outside) {
                   writeBytes(outside + u"/fremd.png"_s, somePicture("png"));
                   writeBytes(folder + u"/echt.png"_s, somePicture("png"));
                   QFile::link(outside + u"/fremd.png"_s, folder + u"/nach draußen.png"_s);
                   QFile::link(folder + u"/echt.png"_s, folder + u"/nochmal.png"_s);
                   QFile::link(u"/dev/zero"_s, folder + u"/null.png"_s);
                   QFile::link(folder + u"/fehlt.png"_s, folder + u"/tot.png"_s);
               })
            << u"bilder"_s << 1
            << QStringList{link.arg(u"nach draußen.png"_s) + u'\n' + link.arg(u"nochmal.png"_s)
                           + u'\n' + link.arg(u"null.png"_s) + u'\n' + link.arg(u"tot.png"_s)};
        QTest::newRow("a FIFO among the pictures") // opened, it would block the search for good
            << Setup([](const QString& folder, const QString&) {
                   QCOMPARE(::mkfifo(QFile::encodeName(folder + u"/rohr.jpg"_s).constData(), 0600),
                            0);
                   writeBytes(folder + u"/echt.png"_s, somePicture("png"));
               })
            << u"bilder"_s << 1 << QStringList{u"„rohr.jpg“ ist keine gewöhnliche Datei."_s};
        QTest::newRow("too many pixels")
            << Setup([](const QString& folder, const QString&) {
                   writeBytes(folder + u"/riesig.jpg"_s, jpegBomb());
                   writeBytes(folder + u"/riesig.bmp"_s, bmpBomb());
               })
            << u"bilder"_s << 0
            << QStringList{u"„riesig.bmp“ ist mit 12000 × 12000 Bildpunkten zu groß.\n"
                           "„riesig.jpg“ ist mit 20000 × 20000 Bildpunkten zu groß."_s};
        QTest::newRow("too many bytes") << Setup([](const QString& folder, const QString&) {
            QFile big(folder + u"/gross.jpg"_s);
            QVERIFY(big.open(QIODevice::WriteOnly));
            big.write(somePicture("jpg"));
            QVERIFY(big.resize(OwnPictures::maxFileBytes + 1)); // sparse: costs no disk
        }) << u"bilder"_s << 0 << QStringList{u"„gross.jpg“ ist größer als 64 MB."_s};
        QTest::newRow("name not in UTF-8")
            << Setup([](const QString& folder, const QString&) {
                   const QByteArray name = QFile::encodeName(folder) + "/Gro\xdf.png";
                   const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
                   QVERIFY(fd >= 0);
                   const QByteArray bytes = somePicture("png");
                   QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())),
                            ssize_t(bytes.size()));
                   ::close(fd);
               })
            << u"bilder"_s << 0
            << QStringList{u"„Gro\uFFFD.png“: Der Name ist nicht in UTF-8 geschrieben."_s};
        QTest::newRow("5000 files that are not pictures")
            << Setup([](const QString& folder, const QString&) {
                   for (int k = 0; k < 5000; ++k)
                       writeBytes(folder + u"/text%1.txt"_s.arg(k, 4, 10, QChar(u'0')), "x");
               })
            << u"bilder"_s << 0
            << QStringList{notPicture.arg(u"text0009.txt"_s)
                           + u"\n… und 190 weitere Dateien.\n"
                             "Das Spiel hat nach 200 Dateien "
                             "aufgehört zu suchen."_s};
        QTest::newRow("5000 pictures") << Setup([](const QString& folder, const QString&) {
            const QByteArray picture = encoded(QImage(4, 3, QImage::Format_RGB32), "png");
            for (int k = 0; k < 5000; ++k)
                writeBytes(folder + u"/bild%1.png"_s.arg(k, 4, 10, QChar(u'0')), picture);
        }) << u"bilder"_s << 42 << QStringList();
    }

    void badInput()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, folderName);
        QFETCH(int, faces);
        QFETCH(QStringList, messageHas);

        QTemporaryDir dir;
        const QString folder = dir.filePath(folderName);
        const QString outside = dir.filePath(u"draussen"_s);
        QVERIFY(QDir().mkpath(outside));
        if (folderName != u"fehlt"_s)
            QVERIFY(QDir().mkpath(folder));
        setup(folder, outside);
        if (QTest::currentTestFailed())
            return;

        const OwnPictures own = loadOwnPictures(folder, 1.0);
        QCOMPARE(own.faces.size(), faces);
        QCOMPARE(own.names.size(), faces);
        const QString message = own.message();
        if (messageHas.isEmpty())
            QCOMPARE(message, QString());
        for (QString part : messageHas) {
            if (part.contains(u"%1"_s))
                part = part.arg(folder);
            QVERIFY2(message.contains(part),
                     qPrintable(u"message:\n"_s + message + u"\nlacks:\n"_s + part));
        }
        // One message, however many files: at most ten of them named.
        QVERIFY(message.count(u'\n') <= 16);
        removeAll(folder);
    }

    // Without read permission the folder cannot be listed (not as root, who reads everything).
    void unreadableFolder()
    {
        if (::geteuid() == 0)
            QSKIP("root reads every folder");
        QTemporaryDir dir;
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::WriteOwner));
        const OwnPictures own = loadOwnPictures(dir.path(), 1.0);
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                              | QFileDevice::ExeOwner);
        QCOMPARE(own.message(), u"Der Ordner „%1“ lässt sich nicht lesen.\nDas Spiel zeigt "
                                "seine eigenen Bilder."_s.arg(dir.path()));
    }

    // A whole game of 18 pairs from a folder of 12 pictures read by the loader's thread: the
    // player is told once that the game's faces fill up, the first twelve pairs show the player's
    // pictures and are named after them, the TOP TEN list takes the result as any other.
    void wholeGameWithOwnPictures()
    {
        QTemporaryDir pictures;
        QList<QColor> colours;
        for (int k = 0; k < 12; ++k) {
            colours.append(QColor::fromHsv(k * 30, 255, 255));
            writeBytes(pictures.filePath(u"Bild %1.png"_s.arg(k + 1, 2, 10, QChar(u'0'))),
                       encoded(middleAndBorder({160, 120}, colours.last(), Qt::black), "png"));
        }
        writeBytes(pictures.filePath(u"kaputt.jpg"_s), "nicht wirklich");

        struct OwnGame : MainWindowFixture {
            void confirmSetup()
            {
                whenModal([](QWidget* dialog) {
                    child<QAbstractButton>(dialog, u"singleButton"_s)->click();
                    child<QAbstractButton>(dialog, u"easyOption"_s)->click();
                    child<QLineEdit>(dialog, u"nameBox"_s)->setText(u"Oma"_s);
                    child<QAbstractButton>(dialog, u"okButton"_s)->click();
                });
            }
        };
        {
            OwnGame f;
            std::optional<OwnPictures> delivered;
            OwnPicturesLoader loader(
                pictures.path(), f.window.devicePixelRatio(), [&](OwnPictures own) {
                    delivered = own;
                    putOwnPicturesOnBoard(own, f.pictures, f.window, f.doubles.messages);
                });
            QTRY_VERIFY(delivered.has_value());
            QCOMPARE(f.pictures.ownFaceCount(), 12);
            QCOMPARE(f.doubles.messages.calls.size(), 1);
            QCOMPARE(f.doubles.messages.calls[0].title, u"Eigene Bilder"_s);
            QCOMPARE(f.doubles.messages.calls[0].text,
                     u"Nicht verwendet aus dem Ordner „%1“:\n„kaputt.jpg“ ist kein Bild, das das "
                     "Spiel lesen kann.\nIm Ordner „%1“ sind nur 12 Bilder.\nEine Stufe braucht "
                     "18, 30 oder 42 verschiedene Bilder; die fehlenden ergänzt das Spiel mit "
                     "seinen eigenen."_s.arg(pictures.path()));
            // The start-up mosaic shows them at once.
            bool onMosaic = false;
            for (int place = 0; place < boardSize; ++place)
                onMosaic = onMosaic
                           || f.card(place)->picture().cacheKey() == f.pictures.faces[0].cacheKey();
            QVERIFY(onMosaic);

            f.confirmSetup();
            f.startButton()->click();
            QCOMPARE(f.window.game().playCardCount(), 36);
            bool resultShown = false;
            whenModal([&](QWidget* result) {
                resultShown = true;
                child<QAbstractButton>(result, u"okButton"_s)->click();
            });
            for (int p = 0; p < 18; ++p) {
                const auto [first, second] = f.cardsOf(p);
                f.click(first);
                CardImage* card = f.card(first);
                QCOMPARE(card->picture().cacheKey(), f.pictures.faces[std::size_t(p)].cacheKey());
                const QString name = f.board().cardName(first);
                if (p < 12) {
                    const QImage shown = card->picture().toImage();
                    QVERIFY(allOf(shown, colours[p]));
                    QVERIFY2(name.startsWith(u"Bild %1, "_s.arg(p + 1, 2, 10, QChar(u'0'))),
                             qPrintable(name));
                } else {
                    QVERIFY2(name.startsWith(faceNames()[std::size_t(p)].name + u", "_s),
                             qPrintable(name));
                }
                f.click(second);
            }
            QTRY_VERIFY(resultShown);
            QVERIFY(readBytes(f.dir.filePath(u"HSCLeicht.HSC"_s)).contains("/Oma/"));
            QCOMPARE(f.doubles.messages.calls.size(), 1); // told once
            // The names belong to the store that holds the pictures, no other.
            QCOMPARE(PictureStore(PictureStore::Later{}).faceName(0), u"Elefant"_s);
        }
    }

    // Pictures read once a game was dealt wait for the next deal: the game in play keeps the
    // faces it began with, and the new ones come while every card lies face down.
    void picturesWaitForTheNextDeal()
    {
        MainWindowFixture f;
        f.window.startGame({true, &Level::easy(), u"Oma"_s, {}, {}, true}, true);
        const int first = f.cardsOf(0).first;
        f.click(first);
        const qint64 dealtFace = f.card(first)->picture().cacheKey();
        OwnPictures own;
        own.folder = u"/Bilder"_s;
        own.faces = {QImage(45, 60, QImage::Format_RGB32)};
        own.faces[0].fill(Qt::red);
        own.names = {u"Rot"_s};
        putOwnPicturesOnBoard(own, f.pictures, f.window, f.doubles.messages);
        QCOMPARE(f.pictures.ownFaceCount(), 0);
        QCOMPARE(f.card(first)->picture().cacheKey(), dealtFace);
        QCOMPARE(f.doubles.messages.calls.size(), 1); // the player hears of them at once
        f.window.startGame({true, &Level::easy(), u"Oma"_s, {}, {}, true}, true);
        QCOMPARE(f.pictures.ownFaceCount(), 1);
        const int red = f.cardsOf(0).first;
        f.click(red);
        QCOMPARE(f.card(red)->picture().cacheKey(), f.pictures.faces[0].cacheKey());
        QCOMPARE(f.board().cardName(red).contains(u"Rot"_s), true);
    }

    // A loader that goes while it is still reading hands nothing over afterwards: its result
    // would reach a board that is gone.
    void loaderGoneEarly()
    {
        QTemporaryDir dir;
        const QByteArray picture = encoded(middleAndBorder({2000, 1500}, Qt::red, Qt::blue), "jpg");
        for (int k = 0; k < 20; ++k)
            writeBytes(dir.filePath(u"%1.jpg"_s.arg(k)), picture);
        bool delivered = false;
        {
            OwnPicturesLoader loader(dir.path(), 1.0, [&](OwnPictures) { delivered = true; });
        }
        QCoreApplication::processEvents();
        QVERIFY(!delivered);
    }
};

QTEST_MAIN(TestOwnPictures)
#include "tst_ownpictures.moc"
