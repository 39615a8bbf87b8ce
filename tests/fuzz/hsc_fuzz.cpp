// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Arbitrary bytes as a TOP TEN list, and one operation of the game on it: a result entered, the
// list read from the menu (and written back), or delete-all. Whatever the file holds, the
// outcome must keep the list's rules; a broken rule aborts with the rule's text.
//
// Input: byte 0 chooses the operation (see Operation), bytes 1-2 the moves, bytes 3-5 minutes,
// seconds and tenths of the time, byte 6 the length of the name in UTF-16 units (at most 11),
// then the name (two bytes a unit, so halves of characters and the separator come up too), and
// the rest is the file. A short input counts as padded with zeros.
#include "game/PlayerName.h"
#include "highscore/Ranking.h"
#include "highscore/TopTenList.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

enum class Operation { EnterResult, ShowFromMenu, DeleteAll, EnterResultWithoutFile };

#define CHECK(condition)                                                                           \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "broken rule (line %d): %s\n", __LINE__, #condition);             \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

const QString level = u"Leicht (18 Bildpaare)"_s;
const QByteArray emptyList = "LEER\r\n";

struct Input {
    Operation operation = Operation::EnterResult;
    int moves = 0;
    QString time;
    QString name;
    QByteArray file;
};

Input decodeInput(const std::uint8_t* data, std::size_t size)
{
    const auto byte = [&](std::size_t i) { return i < size ? data[i] : std::uint8_t{0}; };
    Input input;
    input.operation = static_cast<Operation>(byte(0) % 4);
    input.moves = (byte(1) | byte(2) << 8) % 1200;
    input.time = u"%1:%2:%3"_s.arg(byte(3) % 60, 2, 10, QChar(u'0'))
                     .arg(byte(4) % 60, 2, 10, QChar(u'0'))
                     .arg(byte(5) % 10);
    const std::size_t nameLength = byte(6) % 12;
    std::size_t at = 7;
    for (std::size_t i = 0; i < nameLength; ++i, at += 2)
        input.name += QChar(char16_t(byte(at) | byte(at + 1) << 8));
    if (at < size)
        input.file = QByteArray(reinterpret_cast<const char*>(data + at), qsizetype(size - at));
    return input;
}

// One folder for the whole run, emptied before every input and removed at exit. The name is never
// destroyed, so that the exit handler can still use it.
const QString& folder()
{
    static const QString* const path = [] {
        QByteArray pattern = QFile::encodeName(QDir::tempPath()) + "/hsc_fuzz.XXXXXX";
        CHECK(mkdtemp(pattern.data()) != nullptr);
        std::atexit([] { QDir(folder()).removeRecursively(); });
        return new QString(QFile::decodeName(pattern));
    }();
    return *path;
}

QStringList folderEntries()
{
    return QDir(folder()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden
                                    | QDir::NoDotAndDotDot);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

QString decoded(const QByteArray& bytes)
{
    return QStringDecoder("windows-1252").decode(bytes);
}

// The entries of a file's text; none for the empty marker.
QList<TopTenEntry> entriesOf(const QByteArray& bytes)
{
    const QString text = decoded(bytes);
    return text.startsWith(u"LEER"_s) ? QList<TopTenEntry>() : parseEntries(text).entries;
}

bool sameEntry(const TopTenEntry& a, const TopTenEntry& b)
{
    return a.text() == b.text();
}

bool sameEntries(const QList<TopTenEntry>& a, const QList<TopTenEntry>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameEntry);
}

void checkEnterResult(TopTenList& hsc, const QString& path, const Input& input,
                      const QByteArray& old)
{
    const TopTenEntry fresh = freshEntry(input.moves, input.time, QDate(2007, 3, 5), input.name);
    const TopTenList::EntryOutcome outcome = hsc.enterResult(path, fresh);
    const QByteArray after = fileBytes(path);
    const QList<TopTenEntry> oldEntries = entriesOf(old);
    const QList<TopTenLine> oldLines = topTenLines(decoded(old));

    switch (outcome.kind) {
    case TopTenList::Entry::Failed:
        // Refused: only for a file too large or a name that cannot be stored, and untouched.
        CHECK(old.size() > TopTenList::maxReadBytes || !isStorableName(fresh.name));
        CHECK(!outcome.failure.isEmpty());
        CHECK(after == old);
        return;
    case TopTenList::Entry::TooWeak:
        CHECK(oldEntries.size() >= topTenPlaces);
        CHECK(!reachesTopTen(oldLines, fresh.key()));
        CHECK(after == old);
        return;
    case TopTenList::Entry::Busy: // nothing else holds the list
        CHECK(false);
        return;
    case TopTenList::Entry::Entered: break;
    }

    // Well-formed: complete entries and the line end, nothing else.
    CHECK(after.endsWith("\r\n"));
    const QString text = decoded(after.chopped(2));
    CHECK(parseEntries(text).end == text.size());
    const QList<TopTenEntry> entries = parseEntries(text).entries;

    // At most ten entries, or the old count: in a full list the first entry of the greatest key
    // makes room. The others stay as they were, in their order, and the fresh one follows them.
    CHECK(entries.size() <= std::max<qsizetype>(topTenPlaces, oldEntries.size()));
    QList<TopTenEntry> kept = oldEntries;
    if (kept.size() >= topTenPlaces)
        kept.erase(std::max_element(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
            return a.key() < b.key();
        }));
    CHECK(entries.size() == kept.size() + 1);
    CHECK(sameEntries(kept, entries.mid(0, kept.size())));
    CHECK(sameEntry(entries.last(), fresh));

    // The place announced is a line of the fresh result.
    const QList<TopTenLine> lines = topTenLines(text);
    CHECK(outcome.entriesText == text); // the list as the window shows it
    const int rank = outcome.place;
    CHECK(rank >= 1 && rank <= lines.size());
    const TopTenEntry& announced = lines.at(rank - 1).entry;
    CHECK(announced.moves.toInt() == fresh.moves.toInt() && announced.time == fresh.time
          && trimBlanks(announced.name) == fresh.name);
}

void checkShowFromMenu(TopTenList& hsc, const QString& path, const QByteArray& old)
{
    const TopTenList::Contents list = hsc.load(path);
    CHECK(fileBytes(path) == old);
    CHECK(list.ok() == (old.size() <= TopTenList::maxReadBytes));
    if (!list.ok() || list.empty) {
        CHECK(list.entriesText.isEmpty());
        return;
    }
    // Every byte comes back as it was.
    CHECK(list.entriesText == decoded(old));
    CHECK(hsc.writeFile(path, list.entriesText).ok());
    CHECK(fileBytes(path) == old + "\r\n");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Input input = decodeInput(data, size);
    QDir dir(folder());
    for (const QString& name : folderEntries())
        CHECK(dir.remove(name));
    const QString path = dir.filePath(u"HSCLeicht.HSC"_s);

    QByteArray old = emptyList;
    if (input.operation != Operation::EnterResultWithoutFile) {
        old = input.file;
        QFile file(path);
        CHECK(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }

    TopTenList hsc;
    switch (input.operation) {
    case Operation::EnterResult:
    case Operation::EnterResultWithoutFile: checkEnterResult(hsc, path, input, old); break;
    case Operation::ShowFromMenu: checkShowFromMenu(hsc, path, old); break;
    case Operation::DeleteAll:
        CHECK(hsc.clear(path).ok());
        CHECK(fileBytes(path) == emptyList);
        break;
    }
    // No temporary file and no lock file stays behind.
    CHECK(folderEntries() == QStringList{u"HSCLeicht.HSC"_s});
    return 0;
}
