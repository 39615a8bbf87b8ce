// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/PictureStore.h"

#include <QDir>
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

} // namespace

PictureStore::Images PictureStore::decodeAll()
{
    Images images;
    // The faces are named "NN-subject.ext", so the name order is the pair order.
    const QStringList faces = QDir(u":/faces"_s).entryList(QDir::Files, QDir::Name);
    if (faces.size() != faceCount)
        qFatal("expected %d face pictures, found %d", faceCount, int(faces.size()));
    for (int k = 0; k < faceCount; ++k)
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

PictureStore::PictureStore()
    : PictureStore(decodeAll())
{}

PictureStore::PictureStore(Images images)
{
    adopt(std::move(images));
}

void PictureStore::adopt(Images images)
{
    for (int k = 0; k < faceCount; ++k)
        imgB[std::size_t(k)] = QPixmap::fromImage(std::move(images.faces[std::size_t(k)]));
    picFZ = QPixmap::fromImage(std::move(images.back));
    picKachel = QPixmap::fromImage(std::move(images.tile));
    imgTonan = QPixmap::fromImage(std::move(images.soundOn));
    imgTonaus = QPixmap::fromImage(std::move(images.soundOff));
    smiley = QPixmap::fromImage(std::move(images.smiley));
    aboutPicture = QPixmap::fromImage(std::move(images.about));
    for (QImage& image : images.appIcon)
        appIcon.addPixmap(QPixmap::fromImage(std::move(image)));
    dialogIcon.addPixmap(QPixmap::fromImage(std::move(images.dialogIcon)));
}
