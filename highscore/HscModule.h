#pragma once

#include <QString>
#include <cstdint>

// True when a single player's name can be stored in a TOP TEN file: it holds no "/" (the field
// separator) and only characters that Windows-1252 can store.
bool isStorableName(const QString& name);

// The TOP TEN file of one level: a single line, CR LF, one byte per character in Windows-1252,
// holding either the empty marker "LEER" or entries of four "/"-ended fields (moves, time, date,
// name). This object keeps the text of the list being worked on and the outcome of the latest
// file operation; every operation opens, works and closes the file within the call.
class HscModule {
public:
    // The list's entries as they stand, or are to stand, in the file.
    QString hscText;
    bool hscJustCreated = false; // the latest EnsureHscFile created the file
    bool hscListEmpty = false;   // the latest ReadHscFile found the empty marker

    // Result entry and banner (see Ranking.h)
    QString rankText;
    QString bannerText;
    std::int16_t bannerLength = 0;
    std::int16_t bannerPos = 0;

    // Each returns false when the file system failed; errorText then says why, in German, for a
    // message box. A failed write leaves the previous file whole.
    bool EnsureHscFile(const QString& hscPath);
    bool ReadHscFile(const QString& hscPath);
    bool WriteHscFile(const QString& hscPath);
    QString errorText;
};
