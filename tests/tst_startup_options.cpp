// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real start-up with --zoom and --bilder on a screen of 1920 x 1200: every window drawn at the
// zoom that fits the screen (3 asked, 1.75 used), the player's pictures on the board at that
// density once they are read, the one message about the missing pictures, and a normal end.
#include "ModalHelper.h"

#include "app/GameApp.h"

#include <QAbstractButton>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QTemporaryDir>
#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QTemporaryDir dir;
    const QString config = dir.filePath(u"screen.json"_s);
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920,
                          "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96}]})")
               <= 0)
        return 1;
    file.close();
    const QString pictures = dir.filePath(u"bilder"_s);
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    if (!QDir().mkpath(pictures) || !picture.save(pictures + u"/Wiese.png"_s)
        || !picture.save(pictures + u"/Wald.png"_s))
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));

    QByteArray folder = QFile::encodeName(pictures);
    std::vector<char*> arguments{argv[0],
                                 const_cast<char*>("--zoom"),
                                 const_cast<char*>("3"),
                                 const_cast<char*>("--bilder"),
                                 folder.data(),
                                 nullptr};
    int count = int(arguments.size()) - 1;
    (void)argc;

    qreal ratio = 0;
    QString told;
    bool ownFacesSharp = false;
    bool ended = false;
    const int exitCode = runParilo(count, arguments.data(), [&](QMainWindow& window) {
        QTimer::singleShot(0, &window, [&] {
            ratio = window.devicePixelRatio();
            // The pictures arrive with the message that two are too few.
            whenModal([&](QWidget* message) {
                if (auto* label = message->findChild<QLabel*>(u"text"_s))
                    told = label->text();
                message->findChild<QAbstractButton*>()->click(); // its only button: OK
                for (const QLabel* card : window.findChildren<QLabel*>()) {
                    if (card->objectName().startsWith(u"card"_s)
                        && card->pixmap().size() == QSize(79, 105)
                        && card->pixmap().toImage().pixelColor(40, 50) == QColor(Qt::darkGreen))
                        ownFacesSharp = true;
                }
                whenModal([&](QWidget* farewell) {
                    ended = farewell->objectName() == u"farewellWindow"_s;
                    if (auto* bye = farewell->findChild<QAbstractButton*>(u"byeButton"_s))
                        bye->click();
                });
                window.close();
            });
        });
    });
    const bool passed = exitCode == 0 && ratio == 1.75 && ownFacesSharp
                        && told.contains(u"sind nur 2 Bilder."_s) && ended;
    std::printf("start-up with options: exit code %d, device pixel ratio %g, own faces %s, told "
                "\"%s\", farewell %s\n%d passed, %d failed\n",
                exitCode, ratio, ownFacesSharp ? "sharp" : "missing", qPrintable(told),
                ended ? "shown" : "missing", passed ? 1 : 0, passed ? 0 : 1);
    return passed ? 0 : 1;
}
