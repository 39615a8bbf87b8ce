// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// A modal message box: text, title, one icon, one set of buttons; returns the button pressed.
// Closing an OK/Cancel or a Retry/Cancel box counts as Cancel. The German button captions come from
// Qt's translations, loaded by the application.
enum class MsgIcon { Exclamation, Question, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, RetryCancel };
enum class MsgResult { Ok, Cancel, Yes, No, Retry };

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual MsgResult show(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                           MsgButtons buttons) = 0;
    // The same box, called spokenName by a screen reader in place of its title.
    MsgResult showNamed(const QString& spokenName, QWidget* parent, const QString& text,
                        const QString& title, MsgIcon icon, MsgButtons buttons)
    {
        spokenName_ = spokenName;
        const MsgResult result = show(parent, text, title, icon, buttons);
        spokenName_.clear();
        return result;
    }

protected:
    const QString& spokenName() const { return spokenName_; } // while showNamed() shows its box

private:
    QString spokenName_;
};

class QtMessageBoxService final : public MessageBoxService {
public:
    MsgResult show(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                   MsgButtons buttons) override;
};
