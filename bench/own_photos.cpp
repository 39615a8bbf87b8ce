// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's own pictures as a camera makes them, for the start-up benchmark:
//   own_photos make FOLDER [COUNT]  writes COUNT (42) photos of 4000 x 3000 pixels as JPEG, full
//                                   of noise so that they compress no better than a real photo;
//   own_photos decode FOLDER [RUNS] prints the median milliseconds that reading the folder at card
//                                   size takes, as the game reads it (two threads).
#include "pictures/OwnPictures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

int make(const QString& folder, int count)
{
    QRandomGenerator random(42);
    QImage photo(4000, 3000, QImage::Format_RGB32);
    for (int k = 0; k < count; ++k) {
        // A smooth picture that differs from photo to photo, with grain over it.
        for (int y = 0; y < photo.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
            for (int x = 0; x < photo.width(); ++x) {
                const int grain = int(random.bounded(48u));
                line[x] = qRgb((x / 16 + k * 40 + grain) % 256, (y / 12 + grain) % 256,
                               ((x + y) / 28 + k * 17 + grain) % 256);
            }
        }
        const QString path = u"%1/Foto %2.jpg"_s.arg(folder).arg(k + 1, 2, 10, QChar(u'0'));
        if (!photo.save(path, "JPEG", 90)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

int decode(const QString& folder, int runs)
{
    std::vector<double> times;
    int faces = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        faces = int(loadOwnPictures(folder, 1.0).faces.size());
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("%.1f %d\n", times[times.size() / 2], faces);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == u"make"_s)
        return make(args[2], args.size() > 3 ? args[3].toInt() : 42);
    if (args.size() >= 3 && args[1] == u"decode"_s)
        return decode(args[2], args.size() > 3 ? args[3].toInt() : 5);
    std::fputs("usage: own_photos make|decode FOLDER [COUNT|RUNS]\n", stderr);
    return 2;
}
