// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Style.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace style {

namespace {
QFont makeFont(const QString& preferred, const QString& embedded, double pointSize, bool bold,
               bool italic)
{
    QFont font;
    font.setFamilies({preferred, embedded});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
} // namespace

QFont verdana(double pointSize, bool bold)
{
    return makeFont(u"Verdana"_qs, u"Parilo Wide"_qs, pointSize, bold, false);
}

QFont msSansSerif(double pointSize, bool bold, bool italic)
{
    return makeFont(u"MS Sans Serif"_qs, u"Parilo Sans"_qs, pointSize, bold, italic);
}

void registerEmbeddedFonts()
{
    for (const char* file : {":/fonts/PariloWide-Bold.ttf", ":/fonts/PariloSans-Regular.ttf",
                             ":/fonts/PariloSans-Bold.ttf", ":/fonts/PariloSans-BoldItalic.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

void setButtonFace(QAbstractButton* button, const QColor& face)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, face);
    button->setPalette(palette);
    button->setAutoFillBackground(false);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QString labelLines(QString text)
{
    text.replace(u"\r\n"_qs, u"\n"_qs);
    text.replace(u'\r', u'\n');
    return text;
}

void setFittedText(QLabel* label, const QString& text, const QFont& font)
{
    QFont fitted = font;
    while (fitted.pointSizeF() > 6
           && QFontMetrics(fitted).horizontalAdvance(text) > label->contentsRect().width())
        fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
    label->setFont(fitted);
    label->setText(text);
}

QPushButton* makeButton(QWidget* parent, const char* objectName, const QString& text,
                        QRect geometry, const QFont& font, const QColor& face,
                        const QString& toolTip)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromUtf8(objectName));
    button->setGeometry(geometry);
    button->setFont(font);
    button->setToolTip(toolTip);
    setButtonFace(button, face);
    return button;
}

QLabel* makeLabel(QWidget* parent, const char* objectName, const QString& text, QRect geometry,
                  const QFont& font, const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    // Names typed by the players are shown as typed, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QString::fromUtf8(objectName));
    label->setGeometry(geometry);
    label->setFont(font);
    setTextColour(label, colour);
    return label;
}

} // namespace style
