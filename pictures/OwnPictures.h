// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <thread>

// The player's own pictures from a folder of their choice (parilo --bilder ORDNER), as card
// faces. The folder is outside input: every entry is looked at with lstat before anything is
// opened, only regular files are read (never through a link, never a FIFO or a device), each
// within a bound of bytes and pixels, and at most so many entries. Nothing is written.
struct OwnPictures {
    // Limits, named in the messages where the player meets them.
    static constexpr int maxFaces = 42;              // the largest level's pairs
    static constexpr int maxEntries = 10000;         // names read from the folder
    static constexpr int maxExamined = 200;          // files opened
    static constexpr qint64 maxFileBytes = 64 << 20; // bytes of one file
    static constexpr qint64 maxPixels = 50'000'000;  // pixels of one picture, as its header says
    static constexpr int maxNamedProblems = 10;      // files named in the one message

    QString folder;           // as the player named it
    QList<QImage> faces;      // card faces in the order of the file names, at most maxFaces
    QStringList names;        // each face's spoken name, from its file name
    QString folderProblem;    // German: missing, not a folder, unreadable or without a picture
    QStringList fileProblems; // German, one line per file that could not be used, and why
    QStringList limits;       // German: where the search stopped early

    // The one message for the player, or nothing when every picture was used and there are
    // enough for every level.
    QString message() const;
};

// Reads the folder; the faces are cut from the middle of each picture to the card's shape and
// decoded at the size a card has on a screen of this device pixel ratio. Runs on any thread once
// the application object exists. Stops early, with what it has, once `stop` is set.
OwnPictures loadOwnPictures(const QString& folder, qreal devicePixelRatio,
                            const std::atomic<bool>* stop = nullptr);

// A face's spoken name from its file name: "Oma Erna.jpg" becomes "Oma Erna".
QString faceNameFromFile(const QString& fileName);

// Loads the folder on a thread of its own and hands the result to `done` on the thread that made
// the loader, unless the loader is gone by then. Destroying it stops and waits for the thread,
// which takes at most one file's decoding.
class OwnPicturesLoader final : public QObject {
public:
    OwnPicturesLoader(const QString& folder, qreal devicePixelRatio,
                      std::function<void(OwnPictures)> done, QObject* parent = nullptr);
    ~OwnPicturesLoader() override;

private:
    std::function<void(OwnPictures)> done_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};
