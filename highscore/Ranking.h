// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QList>
#include <QString>

// The TOP TEN text and its ranking, free of files and windows. An entry is four fields, each
// ended by "/": moves (3 digits), time (mm:ss:t), date, name. Moves and time together form the
// ranking key, ten characters compared as text: fewer moves first, then the shorter time.

inline constexpr int topTenPlaces = 10;

struct TopTenEntry {
    QString moves;
    QString time;
    QString date;
    QString name;

    QString key() const { return moves + time; }
    // The entry as it stands in the file: every field followed by "/".
    QString text() const;
};

struct ParsedEntries {
    QList<TopTenEntry> entries;
    // Length of the text that the complete entries cover; what follows is no entry.
    qsizetype end = 0;
};

// Reads a text field by field up to each "/"; every four fields make an entry. Reading ends where
// no further "/" follows, so a line end or an incomplete entry at the end is never an entry.
ParsedEntries parseEntries(const QString& text);

// The moves field: three digits with leading zeros. A count above 999 is stored as "999" so that
// the field keeps its width (a longer field would shift every column of the list).
QString movesText(int moves);
// The time field: the clock's mm:ss:t. The clock's start text "00:00:00" has a second digit of
// tenths; only the first one is kept so that the field keeps its seven characters.
QString timeField(const QString& elapsedText);
// The German short date, dd.MM.yy: it never holds the field separator "/".
QString dateText(QDate date);
// Leading and trailing blanks removed (blanks only, as the name field is compared).
QString trimBlanks(const QString& text);

// The fresh result of a finished game as it is entered.
TopTenEntry freshEntry(int moves, const QString& elapsedText, QDate today,
                       const QString& playerName);

// Cuts a text read from a file back to its last complete entry before an entry is appended. For a
// file as the program writes it, that drops just the line end; a tail that is no entry (a lone
// line feed, an incomplete entry, other characters) is dropped too, so it can neither merge into
// the appended entry nor cost the last complete entry any of its characters.
QString cutToCompleteEntries(const QString& fileText);

// A line of the list: one blank, moves, three blanks, time, two blanks, date, two blanks, name.
QString listLine(const TopTenEntry& entry);
// The ranking key of a list line: columns 2 to 4 and 8 to 14.
QString lineKey(const QString& line);

struct TopTenLine {
    QString text;
    TopTenEntry entry;
};
// The list lines of every complete entry in ascending text order (ordinal, by UTF-16 code units):
// by moves, then time, then the rest of the line. Index i is place i + 1.
QList<TopTenLine> topTenLines(const QString& fileText);
bool lineLess(const QString& a, const QString& b);

// A result enters when the list has fewer than ten lines or its key is strictly less than the key
// of the tenth line.
bool reachesTopTen(const QList<TopTenLine>& lines, const QString& key);

// The entry with the greatest key left out; of several with that key the first in the file. The
// others are written back field by field, in file order, ending with "/" and no line end.
QString dropWorstEntry(const QString& fileText);

// Index of the line of the fresh result: moves read as a number, time and trimmed name equal. Of
// several matching lines the last one wins (the same player with the same result on another day).
// -1 when no line matches.
qsizetype findNewLine(const QList<TopTenLine>& lines, const TopTenEntry& fresh);
