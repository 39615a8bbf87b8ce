// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// File names as the system has them (bytes) and as the program holds them (QString), without
// loss. Qt 6 decodes bytes that are not UTF-8 to U+FFFD, so a folder named in Latin-1 by an older
// installation could never be found again: its name would come back as a different one. Here each
// such byte is kept as a lone low surrogate U+DC80..U+DCFF, which no valid UTF-8 decodes to, and
// turned back into the same byte on the way out. Header only: the TOP TEN files and the program's
// paths both need it, and neither library depends on the other.
namespace filenames {
namespace detail {

constexpr char16_t escapeBase = 0xDC00; // + the byte, 0x80..0xFF

// Length of the valid UTF-8 sequence at bytes[at] (shortest form, no surrogate, at most
// U+10FFFF), or 0 when there is none.
inline qsizetype utf8SequenceLength(QByteArrayView bytes, qsizetype at)
{
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (qsizetype i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (next & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// True when name[at] stands for a byte that was not UTF-8.
inline bool isEscapedByte(QStringView name, qsizetype at)
{
    const char16_t c = name[at].unicode();
    return c >= escapeBase + 0x80 && c <= escapeBase + 0xFF
           && !(at > 0 && name[at - 1].isHighSurrogate());
}

} // namespace detail

// The name of the given bytes; valid UTF-8 reads as QFile::decodeName reads it.
inline QString fromNative(QByteArrayView bytes)
{
    QString name;
    qsizetype run = 0; // start of the valid UTF-8 not yet added
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length = detail::utf8SequenceLength(bytes, at);
        if (length > 0) {
            at += length;
            continue;
        }
        name += QString::fromUtf8(bytes.sliced(run, at - run));
        name += QChar(char16_t(detail::escapeBase + static_cast<unsigned char>(bytes[at])));
        run = ++at;
    }
    return name + QString::fromUtf8(bytes.sliced(run));
}

// The bytes of a name made by fromNative (or of any other name, in UTF-8).
inline QByteArray toNative(QStringView name)
{
    QByteArray bytes;
    qsizetype run = 0;
    for (qsizetype at = 0; at < name.size(); ++at) {
        if (!detail::isEscapedByte(name, at))
            continue;
        bytes += name.sliced(run, at - run).toUtf8();
        bytes += char(name[at].unicode() - detail::escapeBase);
        run = at + 1;
    }
    return bytes + name.sliced(run).toUtf8();
}

// The name for a message: a byte that is not UTF-8 shows as U+FFFD.
inline QString forDisplay(QStringView name)
{
    QString shown = name.toString();
    for (qsizetype at = 0; at < shown.size(); ++at)
        if (detail::isEscapedByte(name, at))
            shown[at] = QChar::ReplacementCharacter;
    return shown;
}

} // namespace filenames
