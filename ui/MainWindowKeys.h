// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QAbstractButton;
class QMenu;
class QWidget;

// The main window's keys beyond Qt's own: Return and Enter on its buttons, F10 and Alt to its
// menu bar, and its menu entries read with their shortcuts.

// Return and the keypad's Enter press a button that has the keyboard focus, as Space does. Qt
// does so only in dialogs.
void pressOnEnter(QAbstractButton* button);

// The entries of a menu read with their shortcuts, as a screen reader reads an accelerator
// ("Leicht ( 18 Bildpaare) Strg+F1"). Call once the menu holds its entries.
void readShortcuts(QMenu* menu);

// F10 opens the window's menu bar as a tap of Alt does, as on most desktops; F10 again, or Escape,
// closes it.
void openMenuBarWithF10(QWidget* window);

// Alt reaches the menu bar once for each press. While a screen reader listens, Qt hands it every
// key first and then delivers the key again, and the menu bar takes the press delivered again for
// one more: Alt alone opens the menu and closes it again at once, and Alt+S or Alt+E, having
// pressed START or ENDE, moves the focus to the menu's first entry, which the screen reader then
// announces.
class AltPressGuard : public QObject {
public:
    // Watches the whole application.
    explicit AltPressGuard(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
