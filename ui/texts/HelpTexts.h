// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The short guide of the help menu: two pages, each shown in a message box, one line of the box a
// line of the text. Lines end in a line feed alone: a message box starts a new line at a carriage
// return as well, so a CR LF pair would show every break twice.
namespace texts {

QString helpPage1();
QString helpPage2();
QString helpPageTitle(int page);

} // namespace texts
