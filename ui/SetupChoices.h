// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QRadioButton>

class QAbstractButton;
class QGroupBox;
class QLabel;

// The setup dialog's choices (one or two players, the level, who begins): the option buttons and
// how a screen reader reads a choice.

// An option button that answers a click anywhere in its box, not only on its circle and caption:
// the starter options have no caption until the names are typed.
class OptionButton final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

    // Where the caption's colon stands, from the caption's start, when drawn in one piece.
    int colonOffset() const;
    // Draws the caption in two parts, the colon at that offset. Blanks line the level captions'
    // colons up only in the font they were made for; the caption itself stays as it is.
    void setColonAt(int offset);

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent* event) override;

private:
    int colonAt_ = -1;
};

// Buttons that are the options of one choice, read as radio buttons whatever they look like; a
// label, if given, names the choice for each of them ("Das Spiel soll beginnen"), in place of the
// frame that they lie in. The choice's name is not repeated as the focus goes from one option to
// another.
void readAsOptions(const QList<QAbstractButton*>& options, const QLabel* label = nullptr);

// Options of one choice, as readAsOptions, that a screen reader finds as a group of their own
// inside their frame, named by the label beside them: the name is read as the focus comes to the
// group. Their frame must be read by readAsFrameOfChoices, called before its title is set (a
// screen reader told of the title by the frame's earlier reader would find it gone).
void readAsChoice(const QList<QAbstractButton*>& options, const QLabel* label);
void readAsFrameOfChoices(QGroupBox* frame);
