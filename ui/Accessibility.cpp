// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Accessibility.h"

#include "game/Game.h"
#include "ui/CardImage.h"
#include "ui/KeyboardBoard.h"
#include "ui/MainWindow.h"
#include "ui/SoundSwitch.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>

namespace {

// The board: its children are the cards in play, row by row.
class BoardInterface final : public QAccessibleWidget {
public:
    explicit BoardInterface(KeyboardBoard* board)
        : QAccessibleWidget(board, QAccessible::Grouping)
    {}

    KeyboardBoard* board() const { return static_cast<KeyboardBoard*>(widget()); }

    int childCount() const override { return static_cast<int>(board()->cardsInPlay().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<CardImage*> cards = board()->cardsInPlay();
        if (index < 0 || index >= cards.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(cards[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        return static_cast<int>(board()->cardsInPlay().indexOf(child->object()));
    }
    QAccessibleInterface* focusChild() const override
    {
        if (!board()->hasFocus())
            return nullptr;
        return QAccessible::queryAccessibleInterface(board()->card(board()->cursor()));
    }
    QRect rect() const override
    {
        const QRect area = board()->playArea();
        return QRect(board()->mapToGlobal(area.topLeft()), area.size());
    }
};

// One card: a button that turns it, named by its place and what it shows.
class CardInterface final : public QAccessibleWidget {
public:
    explicit CardInterface(CardImage* card)
        : QAccessibleWidget(card, QAccessible::Button)
    {}

    KeyboardBoard* board() const { return qobject_cast<KeyboardBoard*>(widget()->parentWidget()); }
    int index() const { return static_cast<CardImage*>(widget())->index(); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && board())
            return board()->cardName(index());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = board() != nullptr;
        s.focused = board() && board()->hasFocus() && board()->cursor() == index();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && board())
            board()->activate(index());
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == pressAction())
            return {u"Leertaste"_qs, u"Eingabetaste"_qs};
        return {};
    }
};

// The loudspeaker: a toggle, checked while the sound cues are on. Qt gives its own toggle buttons
// the role of a check box, and so does this.
class SwitchInterface final : public QAccessibleWidget {
public:
    explicit SwitchInterface(SoundSwitch* soundSwitch)
        : QAccessibleWidget(soundSwitch, QAccessible::CheckBox)
    {}

    SoundSwitch* soundSwitch() const { return static_cast<SoundSwitch*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return soundSwitch()->isOn() ? u"Ton an"_qs : u"Ton aus"_qs;
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = soundSwitch()->isOn();
        return s;
    }
    QStringList actionNames() const override { return {toggleAction(), pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == toggleAction() || action == pressAction())
            soundSwitch()->press();
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == toggleAction() || action == pressAction())
            return {u"Leertaste"_qs};
        return {};
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (className == u"KeyboardBoard")
        return new BoardInterface(static_cast<KeyboardBoard*>(object));
    if (className == u"CardImage")
        return new CardInterface(static_cast<CardImage*>(object));
    if (className == u"SoundSwitch")
        return new SwitchInterface(static_cast<SoundSwitch*>(object));
    return nullptr;
}

// A panel's caption label, such as "Züge:".
const QLabel* caption(const QWidget* panel, const char* name)
{
    const auto* label = panel->findChild<QLabel*>(QString::fromUtf8(name));
    if (!label)
        qFatal("no caption %s", name);
    return label;
}

void setName(QWidget* widget, const QString& name)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

CounterNames::CounterNames(MainWindow& window, const Game& game)
    : QObject(&window)
    , window_(window)
    , game_(game)
    , counters_{{{window.singleMoves, caption(window.singlePanel, "movesCaption"), 0},
                 {window.singleFound, caption(window.singlePanel, "foundCaption"), 0},
                 {window.singleTime, caption(window.singlePanel, "timeCaption"), 0},
                 {window.player1Moves, caption(window.twoPlayerPanel, "player1MovesCaption"), 1},
                 {window.player1Found, caption(window.twoPlayerPanel, "player1FoundCaption"), 1},
                 {window.player2Moves, caption(window.twoPlayerPanel, "player2MovesCaption"), 2},
                 {window.player2Found, caption(window.twoPlayerPanel, "player2FoundCaption"), 2}}}
{
    connect(&game, &Game::countersChanged, this, &CounterNames::refresh);
    connect(&game, &Game::clockChanged, this, &CounterNames::refreshClock);
    connect(&game, &Game::boardChanged, this, &CounterNames::refresh);
    refresh();
}

void CounterNames::refresh()
{
    const QString& name1 = game_.setup().player1Name;
    const QString& name2 = game_.setup().player2Name;
    for (const Counter& counter : counters_)
        name(counter);
    MainWindow& w = window_;
    setName(w.player1Name, u"Spieler 1: "_qs + name1);
    setName(w.player2Name, u"Spieler 2: "_qs + name2);
    setName(w.smiley1, name1 + u" ist am Zug"_qs);
    setName(w.smiley2, name2 + u" ist am Zug"_qs);
}

void CounterNames::refreshClock()
{
    for (const Counter& counter : counters_)
        if (counter.value == window_.singleTime)
            name(counter);
}

void CounterNames::name(const Counter& counter)
{
    const QString whose = counter.player == 1   ? game_.setup().player1Name + u", "_qs
                          : counter.player == 2 ? game_.setup().player2Name + u", "_qs
                                                : QString();
    setName(counter.value, whose + counter.caption->text() + u' ' + counter.value->text());
}
