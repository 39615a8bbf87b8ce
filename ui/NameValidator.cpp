// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/NameValidator.h"

#include <QTextBoundaryFinder>

namespace {

// The length of the first n characters of text, in UTF-16 units.
qsizetype firstCharacters(const QString& text, int n)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int i = 0; i < n && end < text.size(); ++i)
        end = finder.toNextBoundary();
    return end;
}

int characterCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// Drops every surrogate that is not part of a pair, moving pos with the text before it.
void dropLoneSurrogates(QString& text, int& pos)
{
    QString kept;
    kept.reserve(text.size());
    int newPos = pos;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            kept += c;
            kept += text[++i];
        } else if (c.isSurrogate()) {
            if (i < pos)
                --newPos;
        } else {
            kept += c;
        }
    }
    text = kept;
    pos = newPos;
}

} // namespace

NameValidator::NameValidator(int maxCharacters, QObject* parent)
    : QValidator(parent)
    , maxCharacters_(maxCharacters)
{}

QValidator::State NameValidator::validate(QString& input, int& pos) const
{
    dropLoneSurrogates(input, pos);
    if (characterCount(input) <= maxCharacters_)
        return Acceptable;
    // What was typed or pasted ends at the cursor; the text after it was there before. Keep that
    // and as much of the text before the cursor as still fits.
    const QString after = input.mid(pos);
    const int room = maxCharacters_ - characterCount(after);
    if (room < 0) { // a text set as a whole: its first characters
        input.truncate(firstCharacters(input, maxCharacters_));
        pos = int(input.size());
        return Acceptable;
    }
    const qsizetype kept = firstCharacters(input.left(pos), room);
    input = input.left(kept) + after;
    pos = int(kept);
    return Acceptable;
}
