// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/OwnPictures.h"

#include "pictures/PictureFiles.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPointer>
#include <QUtf8StringView>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The whole search, however slow the disk: what is there by then is played with.
constexpr int timeBudgetMs = 20000;
// The largest image a decoder may make, in MB: a picture of maxPixels in 32-bit colour.
constexpr int allocationLimitMb = 200;

// A picture file read through a file descriptor that is already open. It notes a read past the
// end, which is how a JPEG decoder meets a file that was cut off (it then makes up the rest and
// succeeds), and it refuses to read more than maxFileBytes whatever the file does meanwhile.
// It reads ahead in chunks of its own: the JPEG reader asks for 4 KB at a time, and a camera
// photo's 1,600 system calls cost more than the copy out of a larger chunk.
class BoundedFile final : public QFile {
public:
    bool readPastEnd = false;

    bool seek(qint64 offset) override
    {
        ahead_ = end_ = 0; // what was read ahead belongs to the old position
        return QFile::seek(offset);
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        qint64 given = 0;
        while (given < maxSize) {
            if (ahead_ == end_) {
                const qint64 room = std::min(chunk, OwnPictures::maxFileBytes - total_);
                if (room <= 0)
                    return given > 0 ? given : -1;
                const qint64 got = QFile::readData(buffer_.get(), room);
                if (got <= 0) {
                    // Past the end only when nothing at all was left for this read.
                    if (got == 0 && given == 0)
                        readPastEnd = true;
                    return given > 0 ? given : got;
                }
                total_ += got;
                ahead_ = 0;
                end_ = got;
            }
            const qint64 part = std::min(maxSize - given, end_ - ahead_);
            std::memcpy(data + given, buffer_.get() + ahead_, std::size_t(part));
            ahead_ += part;
            given += part;
        }
        return given;
    }

private:
    static constexpr qint64 chunk = 64 * 1024;
    std::unique_ptr<char[]> buffer_ = std::make_unique_for_overwrite<char[]>(chunk);
    qint64 ahead_ = 0; // next unread byte in buffer_
    qint64 end_ = 0;   // end of what buffer_ holds
    qint64 total_ = 0; // bytes read from the file
};

QString quoted(const QString& name)
{
    return u"„"_s + name + u"“"_s;
}

// Cut off, where the decoder makes up the missing part instead of failing: JPEG reads past its
// end, a BMP is shorter than its header says, a GIF lacks its closing byte.
bool cutOff(int fd, qint64 size, const BoundedFile& file)
{
    unsigned char head[6] = {};
    if (::pread(fd, head, sizeof head, 0) != qint64(sizeof head))
        return true;
    if (head[0] == 0xFF && head[1] == 0xD8)
        return file.readPastEnd;
    if (head[0] == 'B' && head[1] == 'M')
        return size < qint64(head[2] | head[3] << 8 | head[4] << 16 | quint32(head[5]) << 24);
    if (head[0] == 'G' && head[1] == 'I' && head[2] == 'F') {
        unsigned char last = 0;
        return ::pread(fd, &last, 1, size - 1) != 1 || last != 0x3B;
    }
    return false;
}

// The size to decode at, in the picture's stored orientation: just covering the card once the
// picture is turned upright, keeping its shape.
QSize coveringSize(QSize stored, QImageIOHandler::Transformations turn, QSize card)
{
    const bool across = turn & QImageIOHandler::TransformationRotate90;
    const QSize upright = across ? stored.transposed() : stored;
    const double scale =
        std::max(double(card.width()) / upright.width(), double(card.height()) / upright.height());
    const QSize covering(std::max(card.width(), int(std::ceil(upright.width() * scale - 1e-6))),
                         std::max(card.height(), int(std::ceil(upright.height() * scale - 1e-6))));
    return across ? covering.transposed() : covering;
}

struct Decoded {
    QImage face;
    QString problem;
};

// Takes over fd; `name` is the file's name as the player is told it.
Decoded decodeFace(int fd, qint64 size, QSize card, const QString& name)
{
    BoundedFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {{}, u"%1 lässt sich nicht öffnen."_s.arg(name)};
    }
    QImageReader reader(&file);
    reader.setAllocationLimit(allocationLimitMb);
    const QSize stored = reader.size();
    if (!reader.canRead() || !stored.isValid())
        return {{}, u"%1 ist kein Bild, das das Spiel lesen kann."_s.arg(name)};
    if (qint64(stored.width()) * stored.height() > OwnPictures::maxPixels)
        return {{},
                u"%1 ist mit %2 × %3 Bildpunkten zu groß."_s.arg(
                    name, QString::number(stored.width()), QString::number(stored.height()))};
    reader.setAutoTransform(true);
    reader.setScaledSize(coveringSize(stored, reader.transformation(), card));
    QImage image = reader.read();
    if (image.isNull() || cutOff(file.handle(), size, file))
        return {{}, u"%1 ist beschädigt oder unvollständig."_s.arg(name)};
    const QRect middle((image.width() - card.width()) / 2, (image.height() - card.height()) / 2,
                       card.width(), card.height());
    image = image.copy(middle);
    return {image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB32),
            {}};
}

struct Entry {
    QByteArray raw; // the name as the file system has it
    QString name;   // for the player; U+FFFD where the name is not UTF-8
    bool utf8 = true;
};

// The folder's entries apart from hidden ones, at most maxEntries, in the order of their names.
QList<Entry> readEntries(DIR* dir, bool& more)
{
    QList<Entry> entries;
    while (const dirent* found = ::readdir(dir)) {
        const QByteArray raw(found->d_name);
        if (raw.startsWith('.'))
            continue;
        if (entries.size() == OwnPictures::maxEntries) {
            more = true;
            break;
        }
        entries.append({raw, QString::fromUtf8(raw), QUtf8StringView(raw).isValidUtf8()});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.name != b.name ? a.name < b.name : a.raw < b.raw;
    });
    return entries;
}

// What became of one entry: a face, or why it is not used.
struct Examined {
    QImage face;
    QString problem;
    bool done = false;
};

// Looks at one entry of the folder and decodes it if it is a picture that may be read.
Examined examine(int folderFd, const Entry& entry, QSize card)
{
    const QString name = quoted(entry.name);
    if (!entry.utf8)
        return {{}, u"%1: Der Name ist nicht in UTF-8 geschrieben."_s.arg(name)};
    const QString link = u"%1 ist eine Verknüpfung; das Spiel folgt ihr nicht."_s.arg(name);
    const QString notRegular = u"%1 ist keine gewöhnliche Datei."_s.arg(name);
    struct stat st{};
    if (::fstatat(folderFd, entry.raw.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return {{}, u"%1 lässt sich nicht öffnen."_s.arg(name)};
    if (S_ISLNK(st.st_mode))
        return {{}, link};
    if (!S_ISREG(st.st_mode))
        return {{}, notRegular};
    const QString tooLarge =
        u"%1 ist größer als %2 MB."_s.arg(name, QString::number(OwnPictures::maxFileBytes >> 20));
    if (st.st_size > OwnPictures::maxFileBytes)
        return {{}, tooLarge};
    // O_NOFOLLOW and the check of what was opened close the gap between lstat and open.
    const int fd = ::openat(folderFd, entry.raw.constData(),
                            O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {{}, errno == ELOOP ? link : u"%1 lässt sich nicht öffnen."_s.arg(name)};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > OwnPictures::maxFileBytes) {
        ::close(fd);
        return {{}, S_ISREG(st.st_mode) ? tooLarge : notRegular};
    }
    Decoded decoded = decodeFace(fd, st.st_size, card, name);
    return {std::move(decoded.face), std::move(decoded.problem)};
}

} // namespace

QString faceNameFromFile(const QString& fileName)
{
    QString name = QFileInfo(fileName).completeBaseName();
    name.replace(u'_', u' ');
    name = name.simplified();
    return name.isEmpty() ? fileName : name;
}

OwnPictures loadOwnPictures(const QString& folder, qreal devicePixelRatio,
                            const std::atomic<bool>* stop)
{
    OwnPictures result;
    result.folder = folder;
    const QDeadlineTimer deadline(timeBudgetMs);
    const QSize card(int(std::ceil(cardSize.width() * devicePixelRatio - 1e-6)),
                     int(std::ceil(cardSize.height() * devicePixelRatio - 1e-6)));

    // O_DIRECTORY refuses a FIFO or device before opening it; the folder itself may be a link,
    // since the player named it.
    const int folderFd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        const int error = errno;
        struct stat st{};
        if (error == ENOENT)
            result.folderProblem = u"Den Ordner %1 gibt es nicht."_s.arg(quoted(folder));
        else if (error == ENOTDIR
                 || (::stat(QFile::encodeName(folder).constData(), &st) == 0
                     && !S_ISDIR(st.st_mode)))
            result.folderProblem = u"%1 ist kein Ordner."_s.arg(quoted(folder));
        else
            result.folderProblem = u"Der Ordner %1 lässt sich nicht lesen."_s.arg(quoted(folder));
        return result;
    }
    DIR* dir = ::fdopendir(folderFd);
    if (!dir) {
        ::close(folderFd);
        result.folderProblem = u"Der Ordner %1 lässt sich nicht lesen."_s.arg(quoted(folder));
        return result;
    }
    const std::unique_ptr<DIR, int (*)(DIR*)> closing(dir, ::closedir);
    bool moreEntries = false;
    const QList<Entry> entries = readEntries(dir, moreEntries);
    if (moreEntries)
        result.limits << u"Im Ordner liegen mehr als %1 Dateien; das Spiel hat nur einen Teil "
                         "davon angesehen."_s.arg(OwnPictures::maxEntries);

    // The entries to examine, in name order: subfolders are passed over, and at most
    // maxExamined others are looked at.
    QList<const Entry*> candidates;
    bool moreCandidates = false;
    for (const Entry& entry : entries) {
        struct stat st{};
        if (::fstatat(folderFd, entry.raw.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISDIR(st.st_mode))
            continue;
        if (candidates.size() == OwnPictures::maxExamined) {
            moreCandidates = true;
            break;
        }
        candidates.append(&entry);
    }

    // Decoding is most of the time a folder of camera photos takes: two threads share it where
    // there are two cores. Each takes the next entry in name order until the largest level's
    // pictures are found, so every entry before the last face used has been examined.
    std::vector<Examined> outcomes(std::size_t(candidates.size()));
    std::atomic<int> next{0};
    std::atomic<int> found{0};
    std::atomic<bool> tooLong{false};
    const auto work = [&] {
        while (found < OwnPictures::maxFaces) {
            if ((stop && *stop) || deadline.hasExpired()) {
                tooLong = true;
                return;
            }
            const int k = next++;
            if (k >= candidates.size())
                return;
            Examined& outcome = outcomes[std::size_t(k)];
            outcome = examine(folderFd, *candidates[k], card);
            outcome.done = true;
            if (!outcome.face.isNull())
                ++found;
        }
    };
    {
        std::thread helper;
        if (std::thread::hardware_concurrency() > 1 && candidates.size() > 1)
            helper = std::thread(work);
        work();
        if (helper.joinable())
            helper.join();
    }

    for (std::size_t k = 0; k < outcomes.size() && result.faces.size() < OwnPictures::maxFaces;
         ++k) {
        Examined& outcome = outcomes[k];
        if (!outcome.done)
            break;
        if (!outcome.problem.isEmpty()) {
            result.fileProblems << outcome.problem;
            continue;
        }
        outcome.face.setDevicePixelRatio(devicePixelRatio);
        result.faces.append(std::move(outcome.face));
        result.names.append(faceNameFromFile(candidates[qsizetype(k)]->name));
    }
    if (result.faces.size() < OwnPictures::maxFaces) {
        if (tooLong)
            result.limits << u"Das Lesen der Bilder hat zu lange gedauert; das Spiel hat "
                             "aufgehört zu suchen."_s;
        else if (moreCandidates)
            result.limits << u"Das Spiel hat nach %1 Dateien aufgehört zu suchen."_s.arg(
                OwnPictures::maxExamined);
    }
    if (result.faces.isEmpty() && result.folderProblem.isEmpty())
        result.folderProblem =
            u"Im Ordner %1 ist kein Bild, das das Spiel lesen kann."_s.arg(quoted(folder));
    return result;
}

QString OwnPictures::message() const
{
    QStringList lines;
    if (!folderProblem.isEmpty())
        lines << folderProblem;
    if (!fileProblems.isEmpty()) {
        lines << u"Nicht verwendet aus dem Ordner %1:"_s.arg(quoted(folder));
        lines << fileProblems.mid(0, maxNamedProblems);
        if (fileProblems.size() > maxNamedProblems)
            lines << u"… und %1 weitere Dateien."_s.arg(fileProblems.size() - maxNamedProblems);
    }
    lines << limits;
    if (faces.isEmpty()) {
        lines << u"Das Spiel zeigt seine eigenen Bilder."_s;
    } else if (faces.size() < maxFaces) {
        lines << (faces.size() == 1 ? u"Im Ordner %1 ist nur 1 Bild."_s.arg(quoted(folder))
                                    : u"Im Ordner %1 sind nur %2 Bilder."_s.arg(
                                          quoted(folder), QString::number(faces.size())));
        lines << u"Eine Stufe braucht 18, 30 oder 42 verschiedene Bilder; die fehlenden ergänzt "
                 "das Spiel mit seinen eigenen."_s;
    } else if (lines.isEmpty()) {
        return {};
    }
    return lines.join(u'\n');
}

OwnPicturesLoader::OwnPicturesLoader(const QString& folder, qreal devicePixelRatio,
                                     std::function<void(OwnPictures)> done, QObject* parent)
    : QObject(parent)
    , done_(std::move(done))
{
    thread_ = std::thread([this, folder, devicePixelRatio] {
        auto result =
            std::make_shared<OwnPictures>(loadOwnPictures(folder, devicePixelRatio, &stop_));
        // Queued to the loader's thread; dropped with the loader if it is gone by then.
        QMetaObject::invokeMethod(
            this, [this, result] { done_(std::move(*result)); }, Qt::QueuedConnection);
    });
}

OwnPicturesLoader::~OwnPicturesLoader()
{
    stop_ = true;
    thread_.join();
}
