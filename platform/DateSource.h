// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>

// Today's date, injectable so that tests can enter results on a known day.
class DateSource {
public:
    virtual ~DateSource() = default;
    virtual QDate today() const = 0;
};

class SystemDateSource final : public DateSource {
public:
    QDate today() const override { return QDate::currentDate(); }
};
