// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/CounterPanel.h"

#include "game/Clock.h"
#include "ui/AccessibleSupport.h"
#include "ui/Style.h"
#include "ui/texts/SpokenTexts.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPainter>

namespace {

// A counter's value, read with its caption and, in the two-player panel, whose counter it is:
// "Züge: 3", "Rot, Gefunden: 2". The name is made when it is asked for, so it is always the one
// on the screen.
class CounterInterface final : public QAccessibleWidget {
public:
    CounterInterface(QLabel* value, const QLabel* caption, const QString* owner)
        : QAccessibleWidget(value, QAccessible::StaticText)
        , caption_(caption)
        , owner_(owner)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QString value = static_cast<const QLabel*>(widget())->text();
        return owner_ ? texts::playersCounter(*owner_, caption_->text(), value)
                      : texts::counter(caption_->text(), value);
    }

private:
    const QLabel* caption_;
    const QString* owner_;
};

// A caption that its counter reads out already: left out of what a screen reader shows of the
// window, so that a review of the screen does not read it twice.
class CaptionInterface final : public QAccessibleWidget {
public:
    explicit CaptionInterface(QLabel* caption)
        : QAccessibleWidget(caption, QAccessible::StaticText)
    {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

} // namespace

CounterPanel::CounterPanel(QWidget* parent, const char* name, QRect geometry)
    : QWidget(parent)
{
    setObjectName(QString::fromUtf8(name));
    setGeometry(geometry);
    setAttribute(Qt::WA_OpaquePaintEvent); // it paints every pixel of its box
    hide();
}

void CounterPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), style::buttonFace.darker(150));
    painter.fillRect(rect().adjusted(1, 1, -1, -1), style::buttonFace);
}

QLabel* makeCounter(QWidget* parent, const char* name, const QString& text, QRect geometry,
                    const QFont& font, const QColor& colour, bool sizeToText)
{
    QLabel* label = style::makeLabel(parent, name, text, geometry, font, colour);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop); // text starts at the top of its box
    const int textHeight = label->fontMetrics().height();
    if (sizeToText)
        label->adjustSize();
    else if (geometry.height() < textHeight)
        label->resize(geometry.width(), textHeight);
    return label;
}

int clockWidth(const QFontMetrics& metrics)
{
    QChar widest = u'0';
    for (char16_t digit = u'1'; digit <= u'9'; ++digit)
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest))
            widest = QChar(digit);
    return metrics.horizontalAdvance(QString(clockStartText).replace(u'0', widest));
}

void readAsCounter(QLabel* value, QLabel* caption, const QString* owner)
{
    replaceInterface(new CounterInterface(value, caption, owner));
    replaceInterface(new CaptionInterface(caption));
}
