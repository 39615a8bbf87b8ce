// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;
class MessageBoxService;

// The two pages of the short guide (texts/HelpTexts), shown as message boxes until the user leaves
// them: OK on page 1 turns to page 2, Yes on page 2 turns back; Cancel or No ends the guide.
void showHelpPages(MessageBoxService& messages, QWidget* parent);
