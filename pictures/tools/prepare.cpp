// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the game's pictures, decoded and made card-ready, as C++ source: constant pixel arrays
// that the program shows without decoding or copying them. Run by the build.
// usage: parilo_prepare_pictures OUTPUT.cpp   (runs on the offscreen platform)
#include "pictures/PictureFiles.h"

#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

class Writer {
public:
    explicit Writer(QTextStream& out)
        : out_(out)
    {}

    // Writes the pixels as an array and returns the expression that wraps them in an image.
    QString picture(const QImage& image)
    {
        if (image.depth() != 32)
            qFatal("a prepared picture must have 32 bits per pixel");
        const QString name = u"pixels%1"_s.arg(count_++);
        out_ << "alignas(16) const quint32 " << name << "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                out_ << ((x % 8) ? " " : "\n    ") << "0x" << Qt::hex << line[x] << "u,";
        }
        out_ << Qt::dec << "\n};\n";
        return u"wrap(%1, %2, %3, QImage::Format(%4))"_s.arg(name)
            .arg(image.width())
            .arg(image.height())
            .arg(int(image.format()));
    }

private:
    QTextStream& out_;
    int count_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    const PictureImages ready = cardReadyPictures(decodePictureFiles());

    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        qFatal("cannot write %s", argv[1]);
    QTextStream out(&file);
    // Split, so that licence scanners do not take the strings for this file's own header.
    out << "// SPDX-"
           "FileCopyrightText: 2026 The Tamrik's Parilo developers\n"
           "// SPDX-"
           "License-Identifier: GPL-3.0-or-later\n\n"
           "// Made by parilo_prepare_pictures from the files in pictures/res; do not edit.\n"
           "#include \"pictures/PictureStore.h\"\n\n"
           "namespace {\n\n"
           "QImage wrap(const quint32* pixels, int width, int height, QImage::Format format)\n"
           "{\n"
           "    return QImage(reinterpret_cast<const uchar*>(pixels), width, height, width * 4,"
           " format);\n"
           "}\n\n";
    Writer writer(out);
    QStringList fill;
    for (std::size_t k = 0; k < ready.faces.size(); ++k)
        fill << u"images.faces[%1] = %2;"_s.arg(k).arg(writer.picture(ready.faces[k]));
    fill << u"images.back = "_s + writer.picture(ready.back) + u';';
    fill << u"images.tile = "_s + writer.picture(ready.tile) + u';';
    fill << u"images.soundOn = "_s + writer.picture(ready.soundOn) + u';';
    fill << u"images.soundOff = "_s + writer.picture(ready.soundOff) + u';';
    fill << u"images.smiley = "_s + writer.picture(ready.smiley) + u';';
    fill << u"images.about = "_s + writer.picture(ready.about) + u';';
    for (const QImage& icon : ready.appIcon)
        fill << u"images.appIcon.append("_s + writer.picture(icon) + u");"_s;
    fill << u"images.dialogIcon = "_s + writer.picture(ready.dialogIcon) + u';';
    out << "\n} // namespace\n\n"
           "PictureImages PictureStore::prepared()\n"
           "{\n"
           "    PictureImages images;\n";
    for (const QString& line : fill)
        out << "    " << line << '\n';
    out << "    return images;\n}\n";
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit())
        qFatal("cannot write %s", argv[1]);
    return 0;
}
