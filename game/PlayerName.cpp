// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/PlayerName.h"

#include <QStringEncoder>

bool isStorableName(const QString& name)
{
    // No surrogate, paired or lone, has a place in Windows-1252; a lone one is refused here
    // explicitly, whatever the encoder makes of it.
    for (const QChar c : name)
        if (c == u'/' || c.category() == QChar::Other_Control || c.isSurrogate())
            return false;
    // A stateless encoder reports a high surrogate at the end of the text at once.
    QStringEncoder encoder("windows-1252", QStringConverter::Flag::Stateless);
    [[maybe_unused]] const QByteArray bytes = encoder.encode(name); // encodes when converted
    return !encoder.hasError();
}

NameFault nameFault(const QString& name, bool storedInTopTen)
{
    if (name.isEmpty())
        return NameFault::Empty;
    if (name.contains(u' '))
        return NameFault::Space;
    if (storedInTopTen && !isStorableName(name))
        return NameFault::NotStorable;
    return NameFault::None;
}
