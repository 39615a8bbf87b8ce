// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QValidator>

// Holds a name box to at most a number of characters, a character being what a reader sees as
// one: a letter with its accents, an emoji with its modifiers or a flag. Typed or pasted text
// that does not fit is cut as a maximum length cuts it, keeping the text after the cursor, but
// never inside a character; a stray half of a surrogate pair never gets in.
class NameValidator final : public QValidator {
public:
    explicit NameValidator(int maxCharacters, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

private:
    int maxCharacters_;
};
