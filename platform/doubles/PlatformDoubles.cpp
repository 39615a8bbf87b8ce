// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/doubles/PlatformDoubles.h"

MsgResult ScriptedMessageBox::show(QWidget*, const QString& text, const QString& title,
                                   MsgIcon icon, MsgButtons buttons)
{
    // The box is recorded before it is answered, so onShow and calls both see it.
    calls.append({text, title, icon, buttons});
    if (onShow)
        onShow(calls.last());
    // Scripted answers are used in the order they were queued. Once they run out, the defaults
    // below apply.
    if (!answers.isEmpty())
        return answers.takeFirst();
    switch (buttons) {
    case MsgButtons::Ok: return MsgResult::Ok;
    case MsgButtons::OkCancel:
    case MsgButtons::RetryCancel: return MsgResult::Cancel;
    case MsgButtons::YesNo: return MsgResult::No;
    }
    // This is reached only for a buttons value that none of the cases names.
    return MsgResult::Ok;
}
