// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QIconEngine>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QResource>
#include <QStyleFactory>
#include <QStyleOption>

using namespace Qt::StringLiterals;

namespace style {

namespace {
// The preferred face first where it is installed. Where it is not, the embedded face alone: Qt
// would otherwise look for the missing face among the system's fonts, and ask fontconfig for its
// substitutes, for every size and weight, only to end with the embedded face anyway.
QStringList families(const QString& preferred, const QString& embedded)
{
    static const QStringList installed = QFontDatabase::families();
    if (installed.contains(preferred, Qt::CaseInsensitive))
        return {preferred, embedded};
    return {embedded};
}

QFont makeFont(const QString& preferred, const QString& embedded, double pointSize, bool bold,
               bool italic)
{
    QFont font;
    font.setFamilies(families(preferred, embedded));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// The name of the style beneath the application's own proxy.
QString applicationStyleName()
{
    const QStyle* style = QApplication::style();
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
        style = proxy->baseStyle();
    return style->name();
}

// A standard icon of a style, read from its picture file only when it is first drawn.
class DeferredStandardIcon final : public QIconEngine {
public:
    DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which)
        : style_(style)
        , which_(which)
    {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    // Qt up to 6.7 asks in device pixels, later ones in logical pixels; the icon answers in
    // logical ones.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        return icon().pixmap(size, scale, mode, state);
#else
        return icon().pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
#endif
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DeferredStandardIcon(style_, which_); }

private:
    QIcon& icon()
    {
        if (!loaded_) {
            loaded_ = true;
            const QStyle* style = style_ ? style_.data() : QApplication::style();
            icon_ = style->standardIcon(which_);
        }
        return icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    bool loaded_ = false;
    QIcon icon_;
};

// The application's style: Fusion, except that every menu bar's overflow button, which this
// game's menu bar never needs, gets its picture only if it is ever shown. Reading it at once
// would load every image format plugin before the first paint.
class GameStyle final : public QProxyStyle {
public:
    GameStyle()
        : QProxyStyle(QStyleFactory::create(u"Fusion"_s))
    {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton
            || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new DeferredStandardIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

// Buttons with a face of their own colour. The application's style draws a button's colour as a
// lightened gradient; this one draws it flat, in exactly that colour, with a darker border, a
// darker face while pressed (or checked) and a dotted focus rectangle in the text colour. It
// draws in whole pixels, so the border stays crisp at every scale factor.
class FaceStyle final : public QProxyStyle {
public:
    FaceStyle()
        : QProxyStyle(QStyleFactory::create(applicationStyleName()))
    {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        switch (element) {
        case PE_PanelButtonCommand: drawFace(option, painter); return;
        // The face draws its own focus and border, the same for every button.
        case PE_FrameFocusRect:
        case PE_FrameDefaultButton: return;
        default: QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        switch (metric) {
        case PM_ButtonDefaultIndicator: return 0; // the face fills the button's whole box
        case PM_ButtonShiftHorizontal:
        case PM_ButtonShiftVertical: return 1; // the caption sinks with a pressed face
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

private:
    static void drawFace(const QStyleOption* option, QPainter* painter)
    {
        const QColor face = option->palette.color(QPalette::Button);
        const bool pressed = option->state & (State_Sunken | State_On);
        const QRect r = option->rect;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->fillRect(r, pressed ? face.darker(125) : face);
        const QColor border = face.darker(175);
        painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), border);
        painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), border);
        painter->fillRect(QRect(r.left(), r.top(), 1, r.height()), border);
        painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), border);
        if (option->state & State_HasFocus) {
            painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(r.adjusted(3, 3, -4, -4));
        }
        painter->restore();
    }
};

// One instance for the whole program, made once the application's own style is set.
QStyle* faceStyle()
{
    static QPointer<FaceStyle> style;
    if (!style) {
        style = new FaceStyle;
        style->setParent(qApp);
    }
    return style;
}
} // namespace

QStyle* makeApplicationStyle()
{
    return new GameStyle;
}

void installApplicationStyle()
{
    QApplication::setStyle(makeApplicationStyle());
}

QFont verdana(double pointSize, bool bold)
{
    return makeFont(u"Verdana"_s, u"Parilo Wide"_s, pointSize, bold, false);
}

QFont msSansSerif(double pointSize, bool bold, bool italic)
{
    return makeFont(u"MS Sans Serif"_s, u"Parilo Sans"_s, pointSize, bold, italic);
}

void registerEmbeddedFonts()
{
    for (const char* file : {":/fonts/PariloWide-Bold.ttf", ":/fonts/PariloSans-Regular.ttf",
                             ":/fonts/PariloSans-Bold.ttf", ":/fonts/PariloSans-BoldItalic.ttf"}) {
        // The faces are stored uncompressed: they are read where they lie in the program instead
        // of being copied onto the heap.
        const QResource face(QString::fromLatin1(file));
        if (face.compressionAlgorithm() == QResource::NoCompression)
            QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                reinterpret_cast<const char*>(face.data()), qsizetype(face.size())));
        else
            QFontDatabase::addApplicationFont(face.fileName());
    }
}

void setButtonFace(QAbstractButton* button, const QColor& face)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, face);
    button->setPalette(palette);
    button->setAutoFillBackground(false);
    button->setStyle(faceStyle());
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

namespace {
// The font, or the largest smaller size of it down to 6 points, in which text fits a width.
QFont fittedFont(const QFont& font, const QString& text, int width)
{
    QFont fitted = font;
    while (fitted.pointSizeF() > 6 && QFontMetrics(fitted).horizontalAdvance(text) > width)
        fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
    return fitted;
}
} // namespace

void setFittedText(QLabel* label, const QString& text, const QFont& font)
{
    label->setFont(fittedFont(font, text, label->contentsRect().width()));
    label->setText(text);
}

void setFittedText(QRadioButton* option, const QString& text, const QFont& font)
{
    QStyleOptionButton room;
    room.initFrom(option);
    const int width =
        option->style()->subElementRect(QStyle::SE_RadioButtonContents, &room, option).width();
    option->setFont(fittedFont(font, text, width));
    option->setText(QString(text).replace(u'&', u"&&"_s));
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
