// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;

// Qt's own buttons and menus in German too ("Ja", "Nein", "Abbrechen"), from Qt's translations.
bool installGermanTranslations(QCoreApplication& app);
