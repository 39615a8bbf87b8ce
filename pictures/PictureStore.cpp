#include "pictures/PictureStore.h"

#include <QDir>
#include <QString>

using namespace Qt::StringLiterals;

namespace {

// A picture that does not decode is a fault of the build (a file missing from the resources or a
// lost image plugin), not of the user's machine: stop at once instead of dealing blank cards.
QPixmap decode(const QString& path)
{
    QPixmap pixmap(path);
    if (pixmap.isNull())
        qFatal("picture %s did not decode", qPrintable(path));
    return pixmap;
}

} // namespace

PictureStore::PictureStore()
{
    // The faces are named "NN-subject.ext", so the name order is the pair order.
    const QStringList faces = QDir(u":/faces"_s).entryList(QDir::Files, QDir::Name);
    if (faces.size() != faceCount)
        qFatal("expected %d face pictures, found %d", faceCount, int(faces.size()));
    for (int k = 0; k < faceCount; ++k)
        imgB[std::size_t(k)] = decode(u":/faces/"_s + faces[k]);

    picFZ = decode(u":/back.gif"_s);
    picKachel = decode(u":/tile.jpg"_s);
    imgTonan = decode(u":/sound-on.ico"_s);
    imgTonaus = decode(u":/sound-off.ico"_s);
    smiley = decode(u":/smiley.ico"_s);
    aboutPicture = decode(u":/about.jpg"_s);

    appIcon.addPixmap(decode(u":/app.ico"_s));
    for (const QString& size : {u"64"_s, u"128"_s, u"256"_s})
        appIcon.addPixmap(decode(u":/app-"_s + size + u".png"_s));
    dialogIcon.addPixmap(decode(u":/dialog.ico"_s));
}
