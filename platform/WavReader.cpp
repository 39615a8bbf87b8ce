// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/WavReader.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

quint32 le32(const QByteArray& bytes, qint64 at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 le16(const QByteArray& bytes, qint64 at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData() + at);
    return quint16(p[0] | p[1] << 8);
}

bool tagAt(const QByteArray& bytes, qint64 at, const char (&tag)[5])
{
    return bytes.mid(at, 4) == QByteArrayView(tag, 4);
}

std::optional<PcmFormat> parseFormat(const QByteArray& bytes, qint64 at, qint64 size)
{
    if (size < 16)
        return {};
    const quint16 tag = le16(bytes, at);
    const quint16 channels = le16(bytes, at + 2);
    const quint32 rate = le32(bytes, at + 4);
    const quint32 byteRate = le32(bytes, at + 8);
    const quint16 blockAlign = le16(bytes, at + 12);
    const quint16 bits = le16(bytes, at + 14);
    constexpr quint16 pcm = 1;
    constexpr quint32 fastestRate = 1'000'000; // beyond any audio system
    if (tag != pcm || (channels != 1 && channels != 2) || (bits != 8 && bits != 16) || rate == 0
        || rate > fastestRate)
        return {};
    const PcmFormat format{bits, channels, int(rate)};
    // Disagreeing header fields mean a broken writer; better silence than noise.
    if (blockAlign != format.frameBytes() || byteRate != quint64(rate) * blockAlign)
        return {};
    return format;
}

// Opens without blocking (a FIFO would wait for a writer) and keeps only regular files.
int openRegularFile(const QString& path, qint64* size)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info{};
    // Looked at before opening too, so that no device is ever opened.
    if (::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return -1;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    *size = info.st_size;
    return fd;
}

} // namespace

std::optional<PcmCue> parseWav(QByteArray bytes)
{
    const qint64 total = bytes.size();
    if (total < 12 || !tagAt(bytes, 0, "RIFF") || !tagAt(bytes, 8, "WAVE"))
        return {};
    const qint64 riffEnd = 8 + qint64(le32(bytes, 4));
    if (riffEnd > total) // truncated
        return {};

    std::optional<PcmFormat> format;
    qint64 at = 12;
    while (at + 8 <= riffEnd) {
        const qint64 size = le32(bytes, at + 4);
        const qint64 body = at + 8;
        if (size > riffEnd - body) // truncated
            return {};
        if (tagAt(bytes, at, "fmt ")) {
            if (format)
                return {};
            format = parseFormat(bytes, body, size);
            if (!format)
                return {};
        } else if (tagAt(bytes, at, "data")) {
            if (!format || size == 0 || size % format->frameBytes() != 0)
                return {};
            // Cut down in place: the samples are never held twice, not even for a moment.
            bytes.truncate(body + size);
            bytes.remove(0, body);
            return PcmCue{*format, std::move(bytes)};
        }
        at = body + size + (size & 1); // chunks are padded to even sizes
    }
    return {};
}

std::optional<PcmCue> readWavFile(const QString& path)
{
    qint64 size = 0;
    const int fd = openRegularFile(path, &size);
    if (fd < 0)
        return {};
    if (size > maxWavFileBytes) {
        ::close(fd);
        return {};
    }
    QByteArray bytes(size, Qt::Uninitialized);
    qint64 got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(size - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fd);
    bytes.truncate(got); // a file that shrank meanwhile reads as truncated
    return parseWav(std::move(bytes));
}
