// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The TOP TEN text without files or windows: reading entries, the fields of a fresh result, the
// line end before appending, list lines and their order, dropping the worst entry, the banner.
#include "highscore/Ranking.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestRanking : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readEntries_data();
    void readEntries();
    void freshEntryFields_data();
    void freshEntryFields();
    void cutBeforeAppending_data();
    void cutBeforeAppending();
    void listLineColumns();
    void listOrder();
    void dropWorst_data();
    void dropWorst();
};

void TestRanking::readEntries_data()
{
    // end is the index just past the last complete entry: one entry of 4+8+9+8 characters ends at
    // 29, a second of 26 brings it to 55, and the trailing CR LF never counts.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("end");
    QTest::newRow("empty") << QString() << QStringList() << 0;
    QTest::newRow("one entry and line end")
        << u"045/02:13:7/05.03.07/Spieler/\r\n"_s << QStringList{u"Spieler"_s} << 29;
    QTest::newRow("two entries") << u"045/02:13:7/05.03.07/Spieler/038/01:59:2/06.03.07/Gast/\r\n"_s
                                 << QStringList{u"Spieler"_s, u"Gast"_s} << 55;
    // An entry cut off after its time is not read, and end stays after the last complete entry, at
    // 29.
    QTest::newRow("incomplete entry after one")
        << u"045/02:13:7/05.03.07/Spieler/038/01:59:2/\r\n"_s << QStringList{u"Spieler"_s} << 29;
    // Text holding no slash gives no entries and an end of 0.
    QTest::newRow("no separator at all") << u"leer\r\n"_s << QStringList() << 0;
}

void TestRanking::readEntries()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(int, end);
    const ParsedEntries read = parseEntries(text);
    QStringList readNames;
    for (const TopTenEntry& entry : read.entries)
        readNames.append(entry.name);
    QCOMPARE(readNames, names);
    QCOMPARE(read.end, end);
}

void TestRanking::freshEntryFields_data()
{
    QTest::addColumn<int>("moves");
    QTest::addColumn<QString>("elapsed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("entry");
    // Moves are zero-padded to three digits, the date is written as day, month and two-digit year
    // (5 March 2007 gives 05.03.07), and each field ends in a slash.
    QTest::newRow("worked example")
        << 45 << u"02:13:7"_s << u"Spieler"_s << u"045/02:13:7/05.03.07/Spieler/"_s;
    QTest::newRow("below 10, blanks trimmed")
        << 7 << u"00:09:1"_s << u"  Gast "_s << u"007/00:09:1/05.03.07/Gast/"_s;
    QTest::newRow("three digits") << 999 << u"59:59:9"_s << u"A"_s << u"999/59:59:9/05.03.07/A/"_s;
    // Moves above 999 are capped at 999, so the field stays three characters wide.
    QTest::newRow("1000 keeps three digits")
        << 1000 << u"10:00:0"_s << u"A"_s << u"999/10:00:0/05.03.07/A/"_s;
    // Only the first seven characters of the elapsed text are kept, so 00:00:00 becomes 00:00:0.
    QTest::newRow("the clock's start text keeps seven characters")
        << 18 << u"00:00:00"_s << u"A"_s << u"018/00:00:0/05.03.07/A/"_s;
}

void TestRanking::freshEntryFields()
{
    QFETCH(int, moves);
    QFETCH(QString, elapsed);
    QFETCH(QString, name);
    QFETCH(QString, entry);
    QCOMPARE(freshEntry(moves, elapsed, QDate(2007, 3, 5), name).text(), entry);
}

void TestRanking::cutBeforeAppending_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cut");
    const QString entry = u"045/02:13:7/05.03.07/Spieler/"_s;
    // The text is cut back to the end of its last complete entry: text already ending in a
    // separator stays whole, and text with no complete entry becomes empty.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("CR LF") << entry + u"\r\n"_s << entry;
    QTest::newRow("ends in the separator") << entry << entry;
    QTest::newRow("lone line feed") << entry + u"\n"_s << entry;
    QTest::newRow("incomplete entry") << entry + u"038/01:59:2/\r\n"_s << entry;
    QTest::newRow("text without entries") << u"leer\r\n"_s << QString();
}

void TestRanking::cutBeforeAppending()
{
    QFETCH(QString, text);
    QFETCH(QString, cut);
    QCOMPARE(cutToCompleteEntries(text), cut);
}

void TestRanking::listLineColumns()
{
    const TopTenEntry entry{u"045"_s, u"02:13:7"_s, u"05.03.07"_s, u"Spieler"_s};
    const QString line = listLine(entry);
    QCOMPARE(line, u" 045   02:13:7  05.03.07  Spieler"_s);
    QCOMPARE(line.mid(26), u"Spieler"_s); // an eight-character date: the name at column 27
    // The sort key is the moves text followed by the time text, so comparing keys orders by moves
    // first, then by time.
    QCOMPARE(lineKey(line), u"04502:13:7"_s);
}

void TestRanking::listOrder()
{
    // File order; equal keys are ordered by the date text, then by the name, code unit by code
    // unit ("Ä" after "Z"), whatever the locale.
    const QString text = u"050/02:10:0/01.03.07/Anna/"
                         u"045/02:13:7/06.03.07/Ärger/"
                         u"045/02:13:7/06.03.07/Zora/"
                         u"045/02:13:7/05.03.07/Zora/"
                         u"045/01:13:7/07.03.07/Bernd/"
                         u"100/00:10:0/01.03.07/Carl/\r\n"_s;
    // Traced: Bernd's 045/01:13:7 is smallest; the three 045/02:13:7 entries follow by date text,
    // so Zora's 05.03.07 comes first, then by name, Zora before Ärger as U+005A is below U+00C4;
    // then come 050 and 100.
    QStringList names;
    for (const TopTenLine& line : topTenLines(text))
        names.append(line.entry.name + u' ' + line.entry.date);
    QCOMPARE(names, (QStringList{u"Bernd 07.03.07"_s, u"Zora 05.03.07"_s, u"Zora 06.03.07"_s,
                                 u"Ärger 06.03.07"_s, u"Anna 01.03.07"_s, u"Carl 01.03.07"_s}));
}

void TestRanking::dropWorst_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    // Bob's 060/01:00:0 outranks Cid's 060/00:59:9 on time, so Bob goes, and the kept text has no
    // line end.
    QTest::newRow("greatest key by moves, then time")
        << u"050/02:10:0/01.03.07/Anna/060/01:00:0/02.03.07/Bob/060/00:59:9/03.03.07/Cid/\r\n"_s
        << u"050/02:10:0/01.03.07/Anna/060/00:59:9/03.03.07/Cid/"_s;
    // Clara and Ida share the key 060/03:00:0; the one earlier in the file is removed.
    QTest::newRow("of two with the greatest key the first goes")
        << u"060/03:00:0/02.03.07/Clara/050/02:10:0/01.03.07/Anna/060/03:00:0/04.03.07/Ida/"_s
        << u"050/02:10:0/01.03.07/Anna/060/03:00:0/04.03.07/Ida/"_s;
    // The 999 entry goes, and the short-field entry is copied back character for character.
    QTest::newRow("fields of other widths are written back as they stand")
        << u"45/2:13:7/5.3.2007/Spieler/999/59:59:9/01.03.07/Max/"_s
        << u"45/2:13:7/5.3.2007/Spieler/"_s;
}

void TestRanking::dropWorst()
{
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QCOMPARE(dropWorstEntry(text), kept);
}

// No QApplication is created, as these tests build no widgets.
QTEST_APPLESS_MAIN(TestRanking)
#include "tst_ranking.moc"
