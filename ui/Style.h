// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

class QWidget;
class QAbstractButton;
class QLabel;
class QPushButton;
class QRadioButton;
class QStyle;

// Positions and sizes of the windows are laid out in twips: 15 twips make one pixel at 96 dpi.
constexpr int twipsToPixels(int twips)
{
    return (twips + 7) / 15;
}
constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

namespace style {

// The game's two type faces, bold unless asked otherwise. Where Verdana or MS Sans Serif is
// installed it is used; otherwise the embedded "Parilo Wide" (DejaVu Sans Bold: Verdana's wide,
// open shapes) and "Parilo Sans" (Liberation Sans: a plain grotesque close to MS Sans Serif) keep
// the layout the same everywhere.
QFont verdana(double pointSize, bool bold = true);
QFont msSansSerif(double pointSize, bool bold = true, bool italic = false);

// Makes Fusion, with the game's few changes, the style of every window; call once after the
// QApplication exists.
void installApplicationStyle();
QStyle* makeApplicationStyle();

// Registers the embedded faces; call once after the QApplication exists.
void registerEmbeddedFonts();

// Common colours of the game.
inline const QColor buttonFace{255, 192, 128}; // ordinary actions
inline const QColor actionFace{255, 128, 0};   // turn-back and web buttons
inline const QColor player1Colour{255, 0, 0};
inline const QColor player2Colour{0, 0, 255};

// A push button whose face shows its own colour instead of the system's: flat, with a darker
// border, a darker face while pressed or checked, and a dotted focus rectangle.
void setButtonFace(QAbstractButton* button, const QColor& face);
// Text colour of a label, check box, radio button or group box title.
void setTextColour(QWidget* widget, const QColor& colour);
// A panel filled with a colour of its own.
void setBackground(QWidget* widget, const QColor& colour);
// Shows a player's name in a box of fixed width, in the given font or, where the name is too wide
// for the box (ten wide letters), in a smaller size of it: in a label, or as the caption of an
// option button beside its indicator (an "&" in the name stays an "&").
void setFittedText(QLabel* label, const QString& text, const QFont& font);
void setFittedText(QRadioButton* option, const QString& text, const QFont& font);
// A push button with a coloured face, placed at a rectangle with a font and an optional tooltip.
QPushButton* makeButton(QWidget* parent, const char* objectName, const QString& text,
                        QRect geometry, const QFont& font, const QColor& face,
                        const QString& toolTip = {});
// A label placed at a twips rectangle with a font, transparent over the window's background.
QLabel* makeLabel(QWidget* parent, const char* objectName, const QString& text, QRect geometry,
                  const QFont& font, const QColor& colour = Qt::black);

} // namespace style
