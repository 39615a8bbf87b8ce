// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The setup dialog driven through its own controls: mode, level, names, starter, the refusals of
// a confirmation, confirm and cancel, and how the dialog looks when it is opened again.
#include "ModalHelper.h"

#include "game/GameSetup.h"
#include "game/Level.h"
#include "pictures/PictureStore.h"
#include "platform/doubles/PlatformDoubles.h"
#include "ui/SetupDialog.h"
#include "ui/Style.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QColor blue{0, 0, 255};

template <typename T = QWidget> T* child(QWidget* dialog, const char* objectName)
{
    auto* widget = dialog->findChild<T*>(QString::fromUtf8(objectName));
    if (!widget)
        qFatal("the dialog has no control %s of the expected kind", objectName);
    return widget;
}

QColor textColour(QWidget* widget)
{
    return widget->palette().color(QPalette::WindowText);
}

// Types text one code point at a time, as a keyboard or an input method would (umlauts and
// emoji included).
void type(QLineEdit* box, const QString& text)
{
    for (char32_t ch : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString::fromUcs4(&ch, 1), {});
}

// What the players enter: the mode, the names of that mode and, for two, the starter (0: none).
struct Entry {
    bool single = true;
    QString name;
    QString name1;
    QString name2;
    int starter = 0;
};
Entry single(const QString& name)
{
    return {true, name, {}, {}, 0};
}
Entry two(const QString& name1, const QString& name2, int starter)
{
    return {false, {}, name1, name2, starter};
}

// Names from an earlier setup, to see that a confirmation leaves those of the other mode alone.
const QString earlierName = u"alt"_s;
const QString earlierName1 = u"alt1"_s;
const QString earlierName2 = u"alt2"_s;

// The setup of the latest start, the doubles and the dialog over a main window.
struct Setup {
    Setup()
        : doubles(dir.path())
        , platform(doubles.platform())
    {
        load();
    }

    // Builds the dialog afresh, as the start does after a cancel.
    SetupDialog* load()
    {
        dialog = std::make_unique<SetupDialog>(platform, pictures, &mainWindow);
        return dialog.get();
    }

    // What the dialog gave back: the setup confirmed, nothing while it is open or once cancelled.
    // A confirmed setup is the latest one from then on, as for the start.
    std::optional<GameSetup> confirmed()
    {
        if (dialog->isVisible() || dialog->result() != QDialog::Accepted)
            return std::nullopt;
        latest = dialog->choice();
        return latest;
    }

    // Shows the dialog over the latest setup as the active window, so that focus moves are real.
    void open()
    {
        dialog->setLatestSetup(latest);
        dialog->show();
        QVERIFY(makeActive(dialog.get()));
    }

    template <typename T = QWidget> T* get(const char* objectName)
    {
        return child<T>(dialog.get(), objectName);
    }
    void click(const char* objectName) { QTest::mouseClick(get(objectName), Qt::LeftButton); }

    // Chooses the mode and fills in the names; starter 0 leaves both starter options alone.
    void fill(const Entry& entry)
    {
        if (entry.single) {
            click("singleButton");
            get<QLineEdit>("nameBox")->clear(); // showing put the last confirmed name in
            type(get<QLineEdit>("nameBox"), entry.name);
        } else {
            click("twoPlayerButton");
            type(get<QLineEdit>("name1Box"), entry.name1);
            type(get<QLineEdit>("name2Box"), entry.name2);
            if (entry.starter != 0)
                click(entry.starter == 1 ? "starter1Option" : "starter2Option");
        }
    }

    // Opens the dialog over the names of an earlier setup, enters and presses "Auf geht's".
    void confirm(const Entry& entry)
    {
        latest.playerName = earlierName;
        latest.player1Name = earlierName1;
        latest.player2Name = earlierName2;
        open();
        fill(entry);
        click("okButton");
    }

    QTemporaryDir dir;
    PictureStore pictures;
    GameSetup latest;
    TestPlatform doubles;
    Platform platform;
    QWidget mainWindow;
    std::unique_ptr<SetupDialog> dialog;
};

} // namespace

Q_DECLARE_METATYPE(Entry)

class TestSetupDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void window();
    void controls_data();
    void controls();
    void tabOrder();
    void firstOpening();
    void modeClicks();
    void optionGroupsAreIndependent();
    void refusals_data();
    void refusals();
    void unstorableSingleName_data();
    void unstorableSingleName();
    void confirmations_data();
    void confirmations();
    void nameBoxesTakeTenCharacters_data();
    void nameBoxesTakeTenCharacters();
    void strayHalvesOfPairsAreDropped();
    void returnKey_data();
    void returnKey();
    void optionKeys_data();
    void optionKeys();
    void optionsAsAScreenReaderSeesThem();
    void escapeDoesNotCancel();
    void closeRequestCancels();
    void startersReadAsNames_data();
    void startersReadAsNames();
    void levelClicks_data();
    void levelClicks();
    void reopenAfterConfirmKeepsEverything();
    void reopenShowsLastSingleName();
    void freshDialogAfterCancel();
    void modalRun_data();
    void modalRun();
    void textsFitTheirBoxes();
};

void TestSetupDialog::initTestCase()
{
    QApplication::setStyle(u"Fusion"_s);
    style::registerEmbeddedFonts();
}

void TestSetupDialog::window()
{
    Setup s;
    SetupDialog* dialog = s.dialog.get();
    QCOMPARE(dialog->objectName(), u"setupDialog"_s);
    QCOMPARE(dialog->windowTitle(), u"Name und Schwierigkeitsgrad"_s);
    QCOMPARE(dialog->size(), QSize(446, 365));
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    const Qt::WindowFlags flags = dialog->windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    for (Qt::WindowType button :
         {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
        QVERIFY(!flags.testFlag(button));
}

void TestSetupDialog::controls_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    auto row = [](const char* name, const char* container, QRect twips, const QString& text,
                  const QString& toolTip = {}) {
        QTest::newRow(name) << QByteArray(name) << QString::fromUtf8(container) << twips << text
                            << toolTip;
    };
    row("heading", "setupDialog", {1680, 120, 3495, 495}, u"Tamrik's Parilo"_s);
    row("singleButton", "setupDialog", {1080, 720, 1695, 495}, u"Einzelspieler"_s);
    row("twoPlayerButton", "setupDialog", {3600, 720, 1695, 495}, u"Zwei Spieler"_s);
    row("levelBox", "setupDialog", {360, 1320, 5895, 1215}, u"Schwierigkeitsgrad"_s,
        u"Schwierigkeitsgrad einstellen"_s);
    row("easyOption", "levelBox", {480, 360, 5175, 195}, u"Leicht       :         18 Bildpaare"_s);
    row("mediumOption", "levelBox", {480, 600, 4695, 255},
        u"Mittlel       :         30 Bildpaare"_s);
    row("hardOption", "levelBox", {480, 840, 4935, 255}, u"Schwer      :        42 Bildpaare "_s);
    row("singlePanel", "setupDialog", {720, 2880, 5175, 1095}, u"Einzelspieler"_s);
    row("nameLabel", "singlePanel", {240, 360, 975, 375}, u"Name :"_s);
    row("nameBox", "singlePanel", {1320, 360, 2295, 375}, {},
        u"Hier bitte Deinen Namen eingeben."_s);
    row("nameHint", "singlePanel", {3720, 480, 1335, 255}, u"(max. 10 Zeichen)"_s);
    row("twoPlayerPanel", "setupDialog", {600, 2640, 5415, 2175}, u"Zwei Spieler "_s);
    row("name1Label", "twoPlayerPanel", {240, 360, 2055, 375}, u"Name Spieler 1:"_s);
    row("name2Label", "twoPlayerPanel", {240, 840, 2055, 375}, u"Name Spieler 2:"_s);
    row("name1Box", "twoPlayerPanel", {2520, 360, 1935, 375}, {});
    row("name2Box", "twoPlayerPanel", {2520, 840, 1935, 375}, {});
    row("namesHint", "twoPlayerPanel", {4560, 600, 735, 495}, u"Max. 10 Zeichen"_s);
    row("starterLabel", "twoPlayerPanel", {1440, 1320, 2775, 255}, u"Das Spiel soll beginnen:"_s);
    row("starter1Option", "twoPlayerPanel", {600, 1680, 2055, 315}, {});
    row("starter2Option", "twoPlayerPanel", {2880, 1680, 2295, 315}, {});
    row("okButton", "setupDialog", {2640, 4920, 1575, 435}, u"Auf geht's"_s);
    row("cancelButton", "setupDialog", {5640, 5040, 975, 315}, u"Abbruch"_s, u"und Tschüss....."_s);
}

void TestSetupDialog::controls()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, container);
    QFETCH(QRect, twips);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    Setup s;
    QWidget* widget = s.get(name.constData());
    QCOMPARE(widget->parentWidget()->objectName(), container);
    QCOMPARE(widget->geometry(), twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    const char* textProperty = qobject_cast<QGroupBox*>(widget) ? "title" : "text";
    QCOMPARE(widget->property(textProperty).toString(), text);
    QCOMPARE(widget->toolTip(), toolTip);
}

void TestSetupDialog::tabOrder()
{
    Setup s;
    const QStringList expected{u"easyOption"_s,   u"hardOption"_s,      u"mediumOption"_s,
                               u"okButton"_s,     u"cancelButton"_s,    u"nameBox"_s,
                               u"singleButton"_s, u"twoPlayerButton"_s, u"name1Box"_s,
                               u"name2Box"_s,     u"starter1Option"_s,  u"starter2Option"_s};
    QStringList chain;
    QWidget* start = s.get("easyOption");
    QWidget* widget = start;
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            chain.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != start);
    QCOMPARE(chain, expected);
}

void TestSetupDialog::firstOpening()
{
    Setup s;
    s.latest.level = &Level::hard(); // the dialog shows its own first choice, not the latest
    s.open();
    QCOMPARE(s.dialog->choice().level, &Level::easy());
    QVERIFY(s.get<QRadioButton>("easyOption")->isChecked());
    QCOMPARE(textColour(s.get("easyOption")), blue);
    for (const char* plain : {"mediumOption", "hardOption"})
        QCOMPARE(textColour(s.get(plain)), QApplication::palette().color(QPalette::WindowText));
    QVERIFY(!s.get<QPushButton>("singleButton")->isChecked());
    QVERIFY(!s.get<QPushButton>("twoPlayerButton")->isChecked());
    for (const char* hidden : {"singlePanel", "twoPlayerPanel", "okButton"})
        QVERIFY2(!s.get(hidden)->isVisible(), hidden);
    for (const char* shown :
         {"heading", "singleButton", "twoPlayerButton", "levelBox", "cancelButton"})
        QVERIFY2(s.get(shown)->isVisible(), shown);

    s.click("cancelButton");
    QVERIFY(!s.dialog->isVisible());
    QCOMPARE(s.dialog->result(), int(QDialog::Rejected));
    QVERIFY(s.dialog->wasCancelled());
    QVERIFY(!s.confirmed());
}

void TestSetupDialog::modeClicks()
{
    Setup s;
    s.open();
    s.click("singleButton");
    QVERIFY(s.get("singlePanel")->isVisible());
    QVERIFY(!s.get("twoPlayerPanel")->isVisible());
    QVERIFY(s.get("okButton")->isVisible());
    QVERIFY(s.dialog->choice().single);
    QCOMPARE(QApplication::focusWidget(), s.get("nameBox"));

    s.click("twoPlayerButton");
    QVERIFY(!s.get("singlePanel")->isVisible());
    QVERIFY(s.get("twoPlayerPanel")->isVisible());
    QVERIFY(s.get("okButton")->isVisible());
    QVERIFY(!s.dialog->choice().single);
    QCOMPARE(QApplication::focusWidget(), s.get("name1Box"));
    QVERIFY(!s.get<QPushButton>("singleButton")->isChecked());
    QVERIFY(s.get<QPushButton>("twoPlayerButton")->isChecked());
}

void TestSetupDialog::optionGroupsAreIndependent()
{
    Setup s;
    s.open();
    s.click("twoPlayerButton");
    s.click("hardOption");
    s.click("starter2Option");
    for (const char* chosen : {"twoPlayerButton", "hardOption", "starter2Option"})
        QVERIFY2(s.get<QAbstractButton>(chosen)->isChecked(), chosen);
    s.click("starter1Option");
    QVERIFY(!s.get<QRadioButton>("starter2Option")->isChecked());
    QVERIFY(s.get<QRadioButton>("hardOption")->isChecked());
    QVERIFY(s.get<QPushButton>("twoPlayerButton")->isChecked());
}

// Each refusal: its message, title and where the focus goes; nothing is stored.
void TestSetupDialog::refusals_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("focus");

    const QString empty = u"Bitte erst den Namen eingeben !"_s;
    const QString space = u"Den Namen bitte ohne Leerstellen eingeben"_s;
    const QString attention = u"ACHTUNG !"_s;
    const QString error = u"FEHLER !"_s;
    QTest::newRow("single, empty") << single({}) << empty << attention << u"nameBox"_s;
    QTest::newRow("single, first and last name")
        << single(u"Hans Meier"_s) << space << error << u"nameBox"_s;
    QTest::newRow("single, spaces only") << single(u"   "_s) << space << error << u"nameBox"_s;
    QTest::newRow("single, trailing space") << single(u"Hans "_s) << space << error << u"nameBox"_s;
    // The space check comes first, before the check of what a TOP TEN file can store.
    QTest::newRow("single, space and slash")
        << single(u"Hans /M"_s) << space << error << u"nameBox"_s;
    QTest::newRow("two, first empty, second with space")
        << two({}, u"B b"_s, 1) << empty << attention << u"name1Box"_s;
    QTest::newRow("two, first with space, second empty")
        << two(u"A a"_s, {}, 1) << space << error << u"name1Box"_s;
    QTest::newRow("two, second empty")
        << two(u"Anna"_s, {}, 1) << empty << attention << u"name2Box"_s;
    QTest::newRow("two, second with space")
        << two(u"Anna"_s, u"B b"_s, 2) << space << error << u"name2Box"_s;
    // The focus stays where the click on the confirm button put it.
    QTest::newRow("two, no starter")
        << two(u"Anna"_s, u"Bert"_s, 0) << u"Bitte wähle welcher Spieler beginnen soll."_s
        << u"Fehler"_s << u"starter1Option"_s;
}

void TestSetupDialog::refusals()
{
    QFETCH(Entry, entry);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, focus);

    Setup s;
    s.confirm(entry);
    QCOMPARE(s.doubles.messages.calls.size(), 1);
    const ScriptedMessageBox::Call& call = s.doubles.messages.calls.first();
    QCOMPARE(call.text, text);
    QCOMPARE(call.title, title);
    QCOMPARE(call.icon, MsgIcon::Exclamation);
    QCOMPARE(call.buttons, MsgButtons::Ok);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QVERIFY(s.dialog->isVisible());
    QVERIFY(!s.confirmed());
}

void TestSetupDialog::unstorableSingleName_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("slash") << u"a/b"_s;
    QTest::newRow("outside Windows-1252") << u"Łukasz"_s;
    QTest::newRow("nine letters and an emoji, typed") << u"Maximilia😀"_s;
}

// A single player's name goes into a TOP TEN file, which cannot hold every name.
void TestSetupDialog::unstorableSingleName()
{
    QFETCH(QString, name);
    Setup s;
    s.confirm(single(name));
    QCOMPARE(s.doubles.messages.calls.size(), 1);
    QCOMPARE(s.doubles.messages.calls.first().text,
             u"Den Namen bitte ohne / und ohne Sonderzeichen eingeben"_s);
    QCOMPARE(s.doubles.messages.calls.first().title, u"FEHLER !"_s);
    QCOMPARE(s.doubles.messages.calls.first().icon, MsgIcon::Exclamation);
    QCOMPARE(QApplication::focusWidget(), s.get("nameBox"));
    QVERIFY(s.dialog->isVisible());
    QVERIFY(!s.confirmed());
}

// A confirmation stores the names of its mode exactly as typed and nothing of the other mode.
void TestSetupDialog::confirmations_data()
{
    QTest::addColumn<Entry>("entry");

    QTest::newRow("single, ten characters") << single(u"Maximilian"_s);
    QTest::newRow("single, umlauts and case") << single(u"jÜrgen"_s);
    QTest::newRow("two, player 1 starts") << two(u"Anna"_s, u"Bert"_s, 1);
    QTest::newRow("two, player 2 starts") << two(u"Anna"_s, u"Bert"_s, 2);
    // Two players' names stay out of the TOP TEN files: a slash is fine, and so is a twin.
    QTest::newRow("two, same names with slash") << two(u"a/b"_s, u"a/b"_s, 2);
}

void TestSetupDialog::confirmations()
{
    QFETCH(Entry, entry);

    Setup s;
    s.latest.player1Starts = true;
    s.confirm(entry);
    QVERIFY(s.doubles.messages.calls.isEmpty());
    QVERIFY(!s.dialog->isVisible());
    QCOMPARE(s.dialog->result(), int(QDialog::Accepted));
    QVERIFY(!s.dialog->wasCancelled());
    const std::optional<GameSetup> setup = s.confirmed();
    QVERIFY(setup);
    QCOMPARE(setup->single, entry.single);
    if (entry.single) {
        QCOMPARE(setup->playerName, entry.name);
        QCOMPARE(setup->player1Name, earlierName1);
        QCOMPARE(setup->player2Name, earlierName2);
        QCOMPARE(setup->player1Starts, true);
    } else {
        QCOMPARE(setup->playerName, earlierName);
        QCOMPARE(setup->player1Name, entry.name1);
        QCOMPARE(setup->player2Name, entry.name2);
        QCOMPARE(setup->player1Starts, entry.starter == 1);
    }
}

void TestSetupDialog::nameBoxesTakeTenCharacters_data()
{
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("firstSix"); // what fits before four characters already there
    const QString emoji = u"😀"_s;         // one character, two UTF-16 units
    const QString flag = u"🇩🇪"_s;          // one character, two code points
    const QString accented = u"e\u0301"_s; // one character, a letter and a combining accent
    QTest::newRow("nameBox") << QByteArray("nameBox") << u"Maximiliana"_s << u"Maximilian"_s
                             << u"Maximi"_s;
    QTest::newRow("name1Box") << QByteArray("name1Box") << u"Bartholomäus"_s << u"Bartholomä"_s
                              << u"Bartho"_s;
    QTest::newRow("name2Box") << QByteArray("name2Box") << u"ABCDEFGHIJK"_s << u"ABCDEFGHIJ"_s
                              << u"ABCDEF"_s;
    QTest::newRow("nine letters and an emoji")
        << QByteArray("nameBox") << u"Maximilia"_s + emoji << u"Maximilia"_s + emoji << u"Maximi"_s;
    QTest::newRow("ten letters and an emoji")
        << QByteArray("name1Box") << u"Maximilian"_s + emoji << u"Maximilian"_s << u"Maximi"_s;
    QTest::newRow("eleven emoji") << QByteArray("name2Box") << emoji.repeated(11)
                                  << emoji.repeated(10) << emoji.repeated(6);
    QTest::newRow("eleven flags") << QByteArray("nameBox") << flag.repeated(11) << flag.repeated(10)
                                  << flag.repeated(6);
    QTest::newRow("ten accented letters and one more")
        << QByteArray("name1Box") << accented.repeated(10) + u"x"_s << accented.repeated(10)
        << accented.repeated(6);
}

// Each box takes ten characters, typed or pasted, and never cuts one in half; once full it takes
// nothing more, wherever the cursor stands.
void TestSetupDialog::nameBoxesTakeTenCharacters()
{
    QFETCH(QByteArray, box);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, firstSix);

    Setup s;
    s.open();
    s.click(box == "nameBox" ? "singleButton" : "twoPlayerButton");
    auto* edit = s.get<QLineEdit>(box.constData());
    type(edit, typed);
    QCOMPARE(edit->text(), kept);
    edit->setCursorPosition(0);
    type(edit, u"X"_s);
    QCOMPARE(edit->text(), kept);
    // Pasting is cut the same way, keeping what stands after the cursor.
    edit->clear();
    edit->insert(typed);
    QCOMPARE(edit->text(), kept);
    edit->setText(u"Ende"_s);
    edit->setCursorPosition(0);
    edit->insert(typed);
    QCOMPARE(edit->text(), firstSix + u"Ende"_s);
}

// Text from elsewhere may hold half of a surrogate pair; the box never takes it in.
void TestSetupDialog::strayHalvesOfPairsAreDropped()
{
    Setup s;
    s.open();
    s.click("singleButton");
    auto* edit = s.get<QLineEdit>("nameBox");
    edit->insert(u"Ann"_s + QChar(0xD83D) + u"a"_s + QChar(0xDE00));
    QCOMPARE(edit->text(), u"Anna"_s);
    QCOMPARE(edit->cursorPosition(), 4);
}

// Return in the single player's box confirms, messages included; in the two players' boxes it
// does nothing, not even with everything ready to confirm: the dialog has no default button.
void TestSetupDialog::returnKey_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<int>("messages");

    const Entry ready = two(u"Anna"_s, u"Bert"_s, 1);
    QTest::newRow("nameBox, valid")
        << single(u"Max"_s) << QByteArray("nameBox") << int(Qt::Key_Return) << true << 0;
    QTest::newRow("nameBox, keypad Enter")
        << single(u"Max"_s) << QByteArray("nameBox") << int(Qt::Key_Enter) << true << 0;
    QTest::newRow("nameBox, empty")
        << single({}) << QByteArray("nameBox") << int(Qt::Key_Return) << false << 1;
    // A command button with the focus answers Return as the platform's buttons do.
    QTest::newRow("okButton focused")
        << single(u"Max"_s) << QByteArray("okButton") << int(Qt::Key_Return) << true << 0;
    QTest::newRow("name1Box") << ready << QByteArray("name1Box") << int(Qt::Key_Return) << false
                              << 0;
    QTest::newRow("name2Box") << ready << QByteArray("name2Box") << int(Qt::Key_Return) << false
                              << 0;
}

void TestSetupDialog::returnKey()
{
    QFETCH(Entry, entry);
    QFETCH(QByteArray, box);
    QFETCH(int, key);
    QFETCH(bool, confirmed);
    QFETCH(int, messages);

    Setup s;
    s.open();
    s.fill(entry);
    QWidget* target = s.get(box.constData());
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(s.doubles.messages.calls.size(), messages);
    QCOMPARE(s.dialog->isVisible(), !confirmed);
    const std::optional<GameSetup> setup = s.confirmed();
    QCOMPARE(bool(setup), confirmed);
    if (setup)
        QCOMPARE(setup->playerName, entry.name);
}

// Keys on the options: Return presses an option as Space does, and Down and Up go between the
// starter options, which lie side by side, as Right and Left do.
void TestSetupDialog::optionKeys_data()
{
    QTest::addColumn<QByteArray>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QByteArray>("focusAfter");
    QTest::addColumn<QByteArray>("checked"); // the option that is chosen afterwards

    auto row = [](const char* name, const char* focus, Qt::Key key, const char* focusAfter,
                  const char* checked) {
        QTest::newRow(name) << QByteArray(focus) << int(key) << QByteArray(focusAfter)
                            << QByteArray(checked);
    };
    row("Down to the second starter", "starter1Option", Qt::Key_Down, "starter2Option", "");
    row("Up to the first starter", "starter2Option", Qt::Key_Up, "starter1Option", "");
    row("Return chooses a starter", "starter2Option", Qt::Key_Return, "starter2Option",
        "starter2Option");
    row("Enter chooses a starter", "starter1Option", Qt::Key_Enter, "starter1Option",
        "starter1Option");
    row("Return chooses a level", "hardOption", Qt::Key_Return, "hardOption", "hardOption");
    row("Return chooses the mode", "singleButton", Qt::Key_Return, "nameBox", "singleButton");
}

void TestSetupDialog::optionKeys()
{
    QFETCH(QByteArray, focus);
    QFETCH(int, key);
    QFETCH(QByteArray, focusAfter);
    QFETCH(QByteArray, checked);

    Setup s;
    s.open();
    s.fill(two(u"Anna"_s, u"Bert"_s, 0));
    s.get(focus.constData())->setFocus();
    QTest::keyClick(s.get(focus.constData()), Qt::Key(key));
    QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(focusAfter));
    QStringList chosen;
    for (const char* option : {"starter1Option", "starter2Option", "hardOption", "singleButton"})
        if (s.get<QAbstractButton>(option)->isChecked())
            chosen << QString::fromLatin1(option);
    QCOMPARE(chosen.join(u' '), QString::fromLatin1(checked));
    if (checked == "starter2Option")
        QVERIFY(!s.dialog->choice().player1Starts);
    if (checked == "hardOption")
        QCOMPARE(s.dialog->choice().level, &Level::hard());
    if (checked == "singleButton")
        QVERIFY(s.dialog->choice().single);
}

// A screen reader hears the options of one choice as radio buttons, the mode buttons too, and
// hears the starter options under their label rather than under the frame they lie in.
void TestSetupDialog::optionsAsAScreenReaderSeesThem()
{
    Setup s;
    s.open();
    s.fill(two(u"Anna"_s, u"R&B"_s, 2));
    auto firstLabel = [&](const char* name) {
        const auto labels =
            QAccessible::queryAccessibleInterface(s.get(name))->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    };
    // A choice is named by a label, or by the group of its own that the options lie in.
    auto choiceName = [&](const char* name) {
        QAccessibleInterface* const parent =
            QAccessible::queryAccessibleInterface(s.get(name))->parent();
        return !firstLabel(name).isEmpty()               ? firstLabel(name)
               : parent->role() == QAccessible::Grouping ? parent->text(QAccessible::Name)
                                                         : QString();
    };
    const struct {
        const char* name;
        QString text;
        bool checked;
        QString choice;
    } options[] = {
        {"singleButton", u"Einzelspieler"_s, false, {}},
        {"twoPlayerButton", u"Zwei Spieler"_s, true, {}},
        {"starter1Option", u"Anna"_s, false, u"Das Spiel soll beginnen:"_s},
        {"starter2Option", u"R&B"_s, true, u"Das Spiel soll beginnen:"_s},
        {"easyOption", u"Leicht       :         18 Bildpaare"_s, true, u"Schwierigkeitsgrad"_s}};
    for (const auto& option : options) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(s.get(option.name));
        QCOMPARE(iface->role(), QAccessible::RadioButton);
        QCOMPARE(iface->text(QAccessible::Name), option.text);
        QVERIFY(iface->state().checkable);
        QCOMPARE(iface->state().checked, option.checked);
        QCOMPARE(choiceName(option.name), option.choice);
    }
    // The starters' group stands in their frame's place for them, found from both sides.
    QAccessibleInterface* const group =
        QAccessible::queryAccessibleInterface(s.get("starter1Option"))->parent();
    QAccessibleInterface* const frame = group->parent();
    QCOMPARE(frame->object(), s.get("twoPlayerPanel"));
    QCOMPARE(frame->text(QAccessible::Name), u"Zwei Spieler "_s);
    QCOMPARE(frame->child(frame->indexOfChild(group)), group);
    QCOMPARE(group->childCount(), 2);
    for (int i = 0; i < frame->childCount(); ++i)
        QVERIFY(frame->child(i)->object() != s.get("starter1Option"));
    QVERIFY(
        group->rect().contains(s.get("starter2Option")
                                   ->rect()
                                   .translated(s.get("starter2Option")->mapToGlobal(QPoint()))));
    // A level's label is read as the focus comes to the levels, not again from level to level.
    for (const auto& [from, to, choice] :
         {std::tuple{"starter2Option", "easyOption", u"Schwierigkeitsgrad"_s},
          std::tuple{"easyOption", "mediumOption", QString()}}) {
        s.get(from)->setFocus();
        s.get(to)->setFocus();
        QCOMPARE(firstLabel(to), choice);
    }
    // A screen reader's toggle chooses as a click does.
    QAccessible::queryAccessibleInterface(s.get("starter1Option"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(s.get<QRadioButton>("starter1Option")->isChecked());
    QVERIFY(s.dialog->choice().player1Starts);
}

void TestSetupDialog::escapeDoesNotCancel()
{
    Setup s;
    s.open();
    s.click("singleButton");
    QTest::keyClick(s.get("nameBox"), Qt::Key_Escape);
    QTest::keyClick(s.dialog.get(), Qt::Key_Escape);
    QVERIFY(s.dialog->isVisible());
    QVERIFY(!s.dialog->wasCancelled());
}

// A close request of the window system (Alt+F4) counts as cancel: the start must not deal a game
// that was never confirmed.
void TestSetupDialog::closeRequestCancels()
{
    Setup s;
    s.open();
    s.click("singleButton");
    type(s.get<QLineEdit>("nameBox"), u"Max"_s);
    QVERIFY(s.dialog->close());
    QVERIFY(!s.dialog->isVisible());
    QCOMPARE(s.dialog->result(), int(QDialog::Rejected));
    QVERIFY(s.dialog->wasCancelled());
    QVERIFY(!s.confirmed());
}

void TestSetupDialog::startersReadAsNames_data()
{
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QByteArray>("option");
    QTest::newRow("player 1") << QByteArray("name1Box") << QByteArray("starter1Option");
    QTest::newRow("player 2") << QByteArray("name2Box") << QByteArray("starter2Option");
}

void TestSetupDialog::startersReadAsNames()
{
    QFETCH(QByteArray, box);
    QFETCH(QByteArray, option);

    Setup s;
    s.open();
    s.click("twoPlayerButton");
    auto* edit = s.get<QLineEdit>(box.constData());
    auto* starter = s.get<QRadioButton>(option.constData());
    const QString name = u"Jörg"_s;
    for (qsizetype n = 1; n <= name.size(); ++n) {
        type(edit, name.mid(n - 1, 1));
        QCOMPARE(starter->text(), name.left(n));
    }
    for (qsizetype n = name.size() - 1; n >= 0; --n) {
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(starter->text(), name.left(n));
    }
    QVERIFY(starter->text().isEmpty());
}

// A level click chooses the level and moves the blue to its option.
void TestSetupDialog::levelClicks_data()
{
    QTest::addColumn<QByteArray>("option");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("cardCount");

    QTest::newRow("Schwer") << QByteArray("hardOption") << QByteArray("mediumOption") << 84;
    QTest::newRow("Mittel") << QByteArray("mediumOption") << QByteArray("hardOption") << 60;
    QTest::newRow("Leicht") << QByteArray("easyOption") << QByteArray("hardOption") << 36;
}

void TestSetupDialog::levelClicks()
{
    QFETCH(QByteArray, option);
    QFETCH(QByteArray, before);
    QFETCH(int, cardCount);

    Setup s;
    s.open();
    s.click(before.constData());
    s.click(option.constData());
    QCOMPARE(s.dialog->choice().level->cardCount, cardCount);
    const QColor plain = QApplication::palette().color(QPalette::WindowText);
    for (const char* each : {"easyOption", "mediumOption", "hardOption"})
        QCOMPARE(textColour(s.get(each)), each == option ? blue : plain);
}

void TestSetupDialog::reopenAfterConfirmKeepsEverything()
{
    Setup s;
    s.open();
    s.click("hardOption");
    s.fill(two(u"Anna"_s, u"Bert"_s, 2));
    s.click("okButton");
    QVERIFY(s.confirmed());

    // Games in between pass the first move around; the next confirmation gives the starter
    // option's choice again.
    s.latest.player1Starts = true;
    s.open();
    QVERIFY(s.get<QPushButton>("twoPlayerButton")->isChecked());
    QVERIFY(s.get("twoPlayerPanel")->isVisible());
    QVERIFY(!s.get("singlePanel")->isVisible());
    QVERIFY(s.get("okButton")->isVisible());
    QVERIFY(s.get<QRadioButton>("hardOption")->isChecked());
    QCOMPARE(textColour(s.get("hardOption")), blue);
    QCOMPARE(s.get<QLineEdit>("name1Box")->text(), u"Anna"_s);
    QCOMPARE(s.get<QLineEdit>("name2Box")->text(), u"Bert"_s);
    QCOMPARE(s.get<QRadioButton>("starter1Option")->text(), u"Anna"_s);
    QVERIFY(s.get<QRadioButton>("starter2Option")->isChecked());
    s.click("okButton");
    const std::optional<GameSetup> setup = s.confirmed();
    QVERIFY(setup);
    QCOMPARE(setup->player1Starts, false);
    QCOMPARE(setup->level, &Level::hard());
}

// Every showing puts the single player's last confirmed name into the box.
void TestSetupDialog::reopenShowsLastSingleName()
{
    Setup s;
    s.latest.playerName = u"Erika"_s;
    s.open();
    QCOMPARE(s.get<QLineEdit>("nameBox")->text(), u"Erika"_s);
    s.fill(single(u"Max"_s));
    s.click("okButton");
    QCOMPARE(s.confirmed()->playerName, u"Max"_s);
    s.get<QLineEdit>("nameBox")->setText(u"Moritz"_s); // typed after the confirmation, not kept
    s.open();
    QCOMPARE(s.get<QLineEdit>("nameBox")->text(), u"Max"_s);
}

// After a cancel the next dialog is made afresh, and nothing of the cancelled one was given back;
// a confirmation of the new dialog gives the level it shows.
void TestSetupDialog::freshDialogAfterCancel()
{
    Setup s;
    s.open();
    s.click("hardOption");
    s.fill(two(u"Anna"_s, u"Bert"_s, 2));
    s.click("cancelButton");
    QVERIFY(s.dialog->wasCancelled());
    QVERIFY(!s.confirmed());

    s.load();
    s.open();
    QVERIFY(s.get<QRadioButton>("easyOption")->isChecked());
    QCOMPARE(textColour(s.get("easyOption")), blue);
    QCOMPARE(textColour(s.get("hardOption")), QApplication::palette().color(QPalette::WindowText));
    QVERIFY(!s.get<QPushButton>("twoPlayerButton")->isChecked());
    QVERIFY(!s.get("twoPlayerPanel")->isVisible());
    QVERIFY(!s.get("okButton")->isVisible());
    QVERIFY(s.get<QLineEdit>("name1Box")->text().isEmpty());
    QVERIFY(!s.get<QRadioButton>("starter2Option")->isChecked());
    QVERIFY(s.latest.player1Name.isEmpty());

    s.fill(single(u"Max"_s));
    s.click("okButton");
    const std::optional<GameSetup> setup = s.confirmed();
    QVERIFY(setup);
    QCOMPARE(setup->level, &Level::easy());
}

// The start asks the dialog modally; ask() returns on confirmation and on cancel.
void TestSetupDialog::modalRun_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("confirm") << true;
    QTest::newRow("cancel") << false;
}

void TestSetupDialog::modalRun()
{
    QFETCH(bool, confirm);

    Setup s;
    bool answered = false;
    QTimer::singleShot(0, s.dialog.get(), [&] {
        auto* dialog = qobject_cast<SetupDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answered = true;
        QTest::mouseClick(child(dialog, "singleButton"), Qt::LeftButton);
        type(child<QLineEdit>(dialog, "nameBox"), u"Max"_s);
        QTest::mouseClick(child(dialog, confirm ? "okButton" : "cancelButton"), Qt::LeftButton);
    });
    // Fail-safe: a dialog that no answer reached must not hang the test.
    QTimer::singleShot(10000, s.dialog.get(), [&] { s.dialog->done(-1); });
    const std::optional<GameSetup> setup = s.dialog->ask(s.latest);
    QVERIFY(answered);
    QCOMPARE(s.dialog->result(), int(confirm ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(s.dialog->wasCancelled(), !confirm);
    QCOMPARE(bool(setup), confirm);
    if (setup)
        QCOMPARE(setup->playerName, u"Max"_s);
}

// Measures every caption against its box at the game's fonts. With PARILO_SHOT_DIR set, the
// dialog in both modes is saved there as setup-single.png and setup-two.png.
void TestSetupDialog::textsFitTheirBoxes()
{
    Setup s;
    s.open();
    s.click("twoPlayerButton");
    type(s.get<QLineEdit>("name1Box"), u"Maximilian"_s);
    type(s.get<QLineEdit>("name2Box"), u"Bartholomä"_s);
    s.click("starter1Option");

    const QList<QWidget*> widgets = s.dialog->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        const QByteArray name = w->objectName().toUtf8();
        const QFontMetrics fm(w->font());
        QStyle* st = w->style();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect need =
                fm.boundingRect(QRect(0, 0, label->width(), 1000), flags, label->text());
            QVERIFY2(need.width() <= label->width() && need.height() <= label->height(),
                     name.constData());
        } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
            const int need = st->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth)
                             + st->pixelMetric(QStyle::PM_RadioButtonLabelSpacing)
                             + fm.horizontalAdvance(option->text());
            QVERIFY2(need <= option->width() && fm.height() <= option->height(), name.constData());
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            QStyleOptionButton opt;
            opt.initFrom(button);
            opt.text = button->text();
            const QRect room = st->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
            QVERIFY2(fm.horizontalAdvance(button->text()) <= room.width()
                         && fm.height() <= room.height(),
                     name.constData());
        } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            QVERIFY2(fm.horizontalAdvance(frame->title()) + 16 <= frame->width(), name.constData());
        } else if (auto* box = qobject_cast<QLineEdit*>(w)) {
            // Ten characters of a long name, and the full height of the font.
            const int frameWidth = st->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2;
            QVERIFY2(fm.horizontalAdvance(u"Maximilian"_s) + 2 * frameWidth <= box->width()
                         && fm.height() + 2 * frameWidth <= box->height(),
                     name.constData());
        }
    }

    const QString shots = qEnvironmentVariable("PARILO_SHOT_DIR");
    if (!shots.isEmpty()) {
        QVERIFY(s.dialog->grab().save(shots + u"/setup-two.png"_s));
        s.click("singleButton");
        type(s.get<QLineEdit>("nameBox"), u"Maximilian"_s);
        QVERIFY(s.dialog->grab().save(shots + u"/setup-single.png"_s));
    }
}

QTEST_MAIN(TestSetupDialog)
#include "tst_setupdialog.moc"
