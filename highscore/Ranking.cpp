// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscore/Ranking.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Ends every field, the name included, so a name holding "/" would split into further fields.
const QChar separator = u'/';
constexpr int maxMoves = 999;
constexpr int timeFieldLength = 7;
} // namespace

QString TopTenEntry::text() const
{
    // For example "012/01:23:4/05.03.24/Anna/": four fields, each closed by the separator, and no
    // line end.
    return moves + separator + time + separator + date + separator + name + separator;
}

ParsedEntries parseEntries(const QString& text)
{
    ParsedEntries result;
    // Fields are reused from entry to entry; fields read after the last complete entry are left
    // there and never appended.
    QString fields[4];
    qsizetype from = 0;
    int field = 0;
    for (;;) {
        const qsizetype slash = text.indexOf(separator, from);
        if (slash < 0)
            break;
        fields[field] = text.mid(from, slash - from);
        from = slash + 1;
        if (++field == 4) {
            result.entries.append({fields[0], fields[1], fields[2], fields[3]});
            // For "012/01:23:4/05.03.24/Anna/\r\n", end becomes 26, just past the fourth slash, so
            // the trailing "\r\n" lies outside.
            result.end = from;
            field = 0;
        }
    }
    return result;
}

QString movesText(int moves)
{
    // Negative counts become "000" and counts above 999 become "999"; 7 becomes "007".
    return u"%1"_s.arg(std::clamp(moves, 0, maxMoves), 3, 10, QChar(u'0'));
}

QString timeField(const QString& elapsedText)
{
    // "00:00:00" becomes "00:00:0".
    return elapsedText.left(timeFieldLength);
}

QString dateText(QDate date)
{
    return date.toString(u"dd.MM.yy"_s);
}

QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Only U+0020 counts as a blank; tabs and other spaces stay.
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

TopTenEntry freshEntry(int moves, const QString& elapsedText, QDate today,
                       const QString& playerName)
{
    return {movesText(moves), timeField(elapsedText), dateText(today), trimBlanks(playerName)};
}

QString cutToCompleteEntries(const QString& fileText)
{
    return fileText.left(parseEntries(fileText).end);
}

QString listLine(const TopTenEntry& entry)
{
    // With a three-character moves field the time starts at index 7, which lineKey relies on.
    return u" "_s + entry.moves + u"   "_s + entry.time + u"  "_s + entry.date + u"  "_s
           + entry.name;
}

QString lineKey(const QString& line)
{
    return line.mid(1, 3) + line.mid(7, timeFieldLength);
}

bool lineLess(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

QList<TopTenLine> topTenLines(const QString& fileText)
{
    QList<TopTenLine> lines;
    for (const TopTenEntry& entry : parseEntries(fileText).entries)
        lines.append({listLine(entry), entry});
    // Stable, so lines with equal text keep their file order.
    std::stable_sort(lines.begin(), lines.end(), [](const TopTenLine& a, const TopTenLine& b) {
        return lineLess(a.text, b.text);
    });
    return lines;
}

bool reachesTopTen(const QList<TopTenLine>& lines, const QString& key)
{
    if (lines.size() < topTenPlaces)
        return true;
    // Strict comparison: a result equal to the tenth line's key does not enter.
    return key < lineKey(lines.at(topTenPlaces - 1).text);
}

QString dropWorstEntry(const QString& fileText)
{
    const QList<TopTenEntry> entries = parseEntries(fileText).entries;
    QString greatest = u"00000:00:0"_s;
    for (const TopTenEntry& entry : entries)
        if (entry.key() > greatest)
            greatest = entry.key();

    QString rebuilt;
    bool dropped = false;
    for (const TopTenEntry& entry : entries) {
        // Only the first entry with the greatest key is skipped; later ones with the same key are
        // kept.
        if (!dropped && entry.key() == greatest) {
            dropped = true;
            continue;
        }
        // Written back field by field: cutting the key at fixed widths would mangle an entry
        // whose fields are not of the standard widths.
        rebuilt += entry.text();
    }
    return rebuilt;
}

qsizetype findNewLine(const QList<TopTenLine>& lines, const TopTenEntry& fresh)
{
    // Moves are compared as numbers, so "007" in the file matches a fresh "007" or "7".
    const int moves = fresh.moves.toInt();
    const QString name = trimBlanks(fresh.name);
    qsizetype found = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const TopTenEntry& entry = lines.at(i).entry;
        bool isNumber = false;
        if (entry.moves.toInt(&isNumber) == moves && isNumber && entry.time == fresh.time
            && trimBlanks(entry.name) == name)
            found = i;
    }
    return found;
}
