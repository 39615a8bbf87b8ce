// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>

class QAbstractButton;
class QAccessibleInterface;
class QLabel;
class QLineEdit;
class QWidget;

// What screen readers are told of the game's own kinds of controls, beyond what Qt tells of its
// widgets. (The board and the sound switch describe themselves.)

// Puts iface in the place of whatever interface its object had.
void replaceInterface(QAccessibleInterface* iface);

// A counter's value, read with its caption and, given an owner, whose counter it is: "Züge: 3",
// "Rot, Gefunden: 2". The caption itself is left out of a review of the screen, which would
// otherwise read it twice. The owner's name is read where it stands when a screen reader asks.
void readAsCounter(QLabel* value, QLabel* caption, const QString* owner = nullptr);

// Buttons that are the options of one choice, read as radio buttons whatever they look like; a
// label, if given, names the choice for each of them ("Das Spiel soll beginnen"), in place of the
// frame that they lie in.
void readAsOptions(const QList<QAbstractButton*>& options, const QLabel* label = nullptr);

// A name box that a screen reader reads whole, also when Tab brings it there.
void readWhole(QLineEdit* box);

// A container whose hidden children a screen reader does not see. A screen reader that has once
// looked at a hidden control keeps it as invisible after it is shown: Qt tells it that the control
// now shows, not that it is visible, and a review of the screen then leaves the control out.
void leaveOutHiddenChildren(QWidget* container);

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
