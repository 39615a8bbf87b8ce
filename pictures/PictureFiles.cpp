// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/PictureFiles.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QString>

using namespace Qt::StringLiterals;

namespace {

// A picture that does not decode is a fault of the build (a file missing from the resources or a
// lost image plugin), not of the user's machine: stop at once instead of dealing blank cards.
QImage decode(const QString& path)
{
    QImage image(path);
    if (image.isNull())
        qFatal("picture %s did not decode", qPrintable(path));
    return image;
}

// The image that a pixmap made from this picture holds: the window system's pixel format.
QImage asPixmapHolds(const QImage& image)
{
    return QPixmap::fromImage(image).toImage();
}

} // namespace

PictureImages decodePictureFiles()
{
    PictureImages images;
    // The faces are named "NN-subject.ext", so the name order is the pair order.
    const QStringList faces = QDir(u":/faces"_s).entryList(QDir::Files, QDir::Name);
    if (faces.size() != PictureImages::faceCount)
        qFatal("expected %d face pictures, found %d", PictureImages::faceCount, int(faces.size()));
    for (int k = 0; k < PictureImages::faceCount; ++k)
        images.faces[std::size_t(k)] = decode(u":/faces/"_s + faces[k]);

    images.back = decode(u":/back.gif"_s);
    images.tile = decode(u":/tile.jpg"_s);
    images.soundOn = decode(u":/sound-on.ico"_s);
    images.soundOff = decode(u":/sound-off.ico"_s);
    images.smiley = decode(u":/smiley.ico"_s);
    images.about = decode(u":/about.jpg"_s);
    images.appIcon.append(decode(u":/app.ico"_s));
    images.appIcon.append(decode(u":/app-64.png"_s)); // for screens of higher density
    images.dialogIcon = decode(u":/dialog.ico"_s);
    return images;
}

QImage cardFace(const QImage& face)
{
    QImage card(cardSize, QImage::Format_ARGB32_Premultiplied);
    card.fill(Qt::transparent);
    {
        // As CardImage::paintEvent draws it.
        QPainter painter(&card);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(card.rect(), QPixmap::fromImage(face));
    }
    // An opaque card is kept without alpha, as the window system keeps opaque pictures.
    const QImage opaque = card.convertToFormat(QImage::Format_RGB32);
    return opaque.convertToFormat(QImage::Format_ARGB32_Premultiplied) == card ? opaque : card;
}

PictureImages cardReadyPictures(const PictureImages& decoded)
{
    PictureImages ready;
    for (std::size_t k = 0; k < decoded.faces.size(); ++k)
        ready.faces[k] = cardFace(decoded.faces[k]);
    ready.back = asPixmapHolds(decoded.back);
    ready.tile = asPixmapHolds(decoded.tile);
    ready.soundOn = asPixmapHolds(decoded.soundOn);
    ready.soundOff = asPixmapHolds(decoded.soundOff);
    ready.smiley = asPixmapHolds(decoded.smiley);
    ready.about = asPixmapHolds(decoded.about);
    for (const QImage& icon : decoded.appIcon)
        ready.appIcon.append(asPixmapHolds(icon));
    ready.dialogIcon = asPixmapHolds(decoded.dialogIcon);
    return ready;
}
