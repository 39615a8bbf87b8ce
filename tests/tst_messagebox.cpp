// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's own message box, as the players meet it: laid out like Qt's message box, the help
// pages' lines kept whole, German buttons, and the answer each key or button gives.
#include "ModalHelper.h"

#include "app/Translations.h"
#include "platform/MessageBox.h"
#include "ui/texts/HelpTexts.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// What a box showed: its size, the places of its icon, text and buttons, and its texts.
struct Shown {
    QSize size;
    QRect icon;
    QImage iconImage;
    QRect text;
    QString textShown;
    QFont font;
    QMap<QString, QRect> buttons; // by caption
};

Shown look(QWidget* box)
{
    Shown shown;
    shown.size = box->size();
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (!label->isVisible())
            continue;
        if (!label->pixmap().isNull()) {
            shown.icon = label->geometry();
            shown.iconImage = label->pixmap().toImage();
        } else {
            shown.text = label->geometry();
            shown.textShown = label->text();
            shown.font = label->font();
        }
    }
    // Each button's place is mapped into the box's own coordinates, so it can be compared between
    // two boxes whose inner layouts nest their buttons differently. The QMap keeps the captions
    // sorted.
    for (QPushButton* button : box->findChildren<QPushButton*>())
        shown.buttons.insert(button->text(), QRect(button->mapTo(box, QPoint()), button->size()));
    return shown;
}

// Opens the game's box and, once it is on screen, notes its look and acts on it.
MsgResult showAndAct(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons,
                     const std::function<void(QWidget*)>& act, Shown* shown = nullptr)
{
    // The watch is set before show() because show() blocks until the box is gone. The act must
    // close or answer the box, or the call never returns. The lambda copies both the act and the
    // pointer.
    whenModal([=](QWidget* box) {
        if (shown)
            *shown = look(box);
        act(box);
    });
    QtMessageBoxService service;
    const MsgResult result = service.show(nullptr, text, title, icon, buttons);
    // Drops a watch that never fired, so it cannot act on a modal of a later test.
    cancelModalWatches();
    return result;
}

void press(QWidget* box, int key)
{
    // The key goes to the focused widget, as a real key press would, or to the box itself when
    // nothing in it has focus.
    QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key(key));
}

} // namespace

// These declarations let the enums travel through QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(MsgButtons)
Q_DECLARE_METATYPE(MsgResult)
Q_DECLARE_METATYPE(MsgIcon)

class TestMessageBox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // German translations are installed once, so the buttons carry captions such as "Abbrechen"
    // and "&Ja", which the data rows compare against.
    void initTestCase() { QVERIFY(installGermanTranslations(*qApp)); }
    // Runs after every test function, so a watch left over from a failed row cannot reach the next
    // one.
    void cleanup() { cancelModalWatches(); }
    void answers_data();
    void answers();
    void helpPagesKeepTheirLines_data();
    void helpPagesKeepTheirLines();
    void laidOutAsQtsOwn_data();
    void laidOutAsQtsOwn();
    void namedForAScreenReader();
};

void TestMessageBox::answers_data()
{
    QTest::addColumn<MsgButtons>("buttons");
    QTest::addColumn<QString>("action"); // a key, "close", or a button's caption to click
    QTest::addColumn<MsgResult>("result");
    const auto ok = MsgButtons::Ok;
    const auto okCancel = MsgButtons::OkCancel;
    const auto yesNo = MsgButtons::YesNo;
    QTest::newRow("OK: Return") << ok << u"Return"_s << MsgResult::Ok;
    // With only OK there is no other answer, so Escape and closing the window still give Ok.
    QTest::newRow("OK: Escape") << ok << u"Escape"_s << MsgResult::Ok;
    QTest::newRow("OK: closed") << ok << u"close"_s << MsgResult::Ok;
    QTest::newRow("OK/Cancel: Return") << okCancel << u"Return"_s << MsgResult::Ok;
    QTest::newRow("OK/Cancel: Escape") << okCancel << u"Escape"_s << MsgResult::Cancel;
    QTest::newRow("OK/Cancel: closed") << okCancel << u"close"_s << MsgResult::Cancel;
    QTest::newRow("OK/Cancel: Abbrechen") << okCancel << u"Abbrechen"_s << MsgResult::Cancel;
    QTest::newRow("Yes/No: Return") << yesNo << u"Return"_s << MsgResult::Yes;
    QTest::newRow("Yes/No: Escape") << yesNo << u"Escape"_s << MsgResult::No;
    QTest::newRow("Yes/No: closed") << yesNo << u"close"_s << MsgResult::No;
    // A one-letter action is sent as a key. "N" and "J" reach the mnemonics of "&Nein" and "&Ja".
    QTest::newRow("Yes/No: N") << yesNo << u"N"_s << MsgResult::No;
    QTest::newRow("Yes/No: J") << yesNo << u"J"_s << MsgResult::Yes;
    // The caption keeps its ampersand, because button->text() returns the mnemonic marker too.
    QTest::newRow("Yes/No: Nein") << yesNo << u"&Nein"_s << MsgResult::No;
    const auto retryCancel = MsgButtons::RetryCancel;
    QTest::newRow("Retry/Cancel: Return") << retryCancel << u"Return"_s << MsgResult::Retry;
    QTest::newRow("Retry/Cancel: Escape") << retryCancel << u"Escape"_s << MsgResult::Cancel;
    QTest::newRow("Retry/Cancel: closed") << retryCancel << u"close"_s << MsgResult::Cancel;
    QTest::newRow("Retry/Cancel: Wiederholen")
        << retryCancel << u"Wiederholen"_s << MsgResult::Retry;
    QTest::newRow("Retry/Cancel: Abbrechen") << retryCancel << u"Abbrechen"_s << MsgResult::Cancel;
}

void TestMessageBox::answers()
{
    QFETCH(MsgButtons, buttons);
    QFETCH(QString, action);
    QFETCH(MsgResult, result);

    const MsgResult answer =
        showAndAct(u"Wirklich?"_s, u"ACHTUNG"_s, MsgIcon::Question, buttons, [&](QWidget* box) {
            // A one-character action, "Return" or "Escape" becomes a key:
            // QKeySequence::fromString("J")[0].key() is Qt::Key_J. Any other action is matched
            // against the button captions and clicked.
            if (action == u"close")
                box->close();
            else if (action.size() == 1 || action == u"Return" || action == u"Escape")
                press(box, QKeySequence::fromString(action)[0].key());
            else
                for (QPushButton* button : box->findChildren<QPushButton*>())
                    if (button->text() == action)
                        QTest::mouseClick(button, Qt::LeftButton);
        });
    QCOMPARE(answer, result);
}

void TestMessageBox::helpPagesKeepTheirLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<MsgButtons>("buttons");
    QTest::addColumn<QStringList>("captions");
    // The captions are listed in QMap key order, not screen order. 'A' sorts before 'O', so
    // "Abbrechen" comes before "OK", and both German captions start with '&'.
    QTest::newRow("page 1") << texts::helpPage1() << MsgButtons::OkCancel
                            << QStringList{u"Abbrechen"_s, u"OK"_s};
    QTest::newRow("page 2") << texts::helpPage2() << MsgButtons::YesNo
                            << QStringList{u"&Ja"_s, u"&Nein"_s};
}

// Every line of a page stands whole on one line of the box, beside the information icon.
void TestMessageBox::helpPagesKeepTheirLines()
{
    QFETCH(QString, text);
    QFETCH(MsgButtons, buttons);
    QFETCH(QStringList, captions);

    Shown shown;
    // Escape only ends the box. Its answer is ignored here; only the look is checked.
    showAndAct(
        text, texts::helpPageTitle(1), MsgIcon::Information, buttons,
        [](QWidget* box) { press(box, Qt::Key_Escape); }, &shown);
    // The whole text must come back unchanged, so no line breaks were added or removed.
    QCOMPARE(shown.textShown, text);
    const QFontMetrics metrics(shown.font);
    for (const QString& line : text.split(u'\n'))
        QVERIFY2(metrics.horizontalAdvance(line) <= shown.text.width(), qPrintable(line));
    QVERIFY(!shown.iconImage.isNull());
    QCOMPARE(shown.buttons.keys(), captions);
}

void TestMessageBox::laidOutAsQtsOwn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<MsgIcon>("icon");
    QTest::addColumn<MsgButtons>("buttons");
    QTest::newRow("refusal") << u"Bitte erst den Namen eingeben !"_s << MsgIcon::Exclamation
                             << MsgButtons::Ok;
    QTest::newRow("question") << u"Wirklich alle TOPTEN-Einträge löschen ?"_s << MsgIcon::Question
                              << MsgButtons::YesNo;
    QTest::newRow("two lines") << u"Die Datei ist zu groß.\nNichts wurde geändert."_s
                               << MsgIcon::Information << MsgButtons::OkCancel;
}

// A text that Qt's box does not wrap is shown exactly as Qt's box shows it: the same size, the
// same icon, text and buttons in the same places.
void TestMessageBox::laidOutAsQtsOwn()
{
    QFETCH(QString, text);
    QFETCH(MsgIcon, icon);
    QFETCH(MsgButtons, buttons);

    Shown ours;
    showAndAct(text, u"ACHTUNG"_s, icon, buttons, [](QWidget* box) { box->close(); }, &ours);

    // Exclamation maps to Qt's Warning icon and Question to Question. Any other icon falls to
    // Information.
    const QMessageBox::Icon qtIcon = icon == MsgIcon::Exclamation ? QMessageBox::Warning
                                     : icon == MsgIcon::Question  ? QMessageBox::Question
                                                                  : QMessageBox::Information;
    // The data rows use only Ok, OkCancel and YesNo. Any other set would fall to Yes and No here.
    const QMessageBox::StandardButtons qtButtons = buttons == MsgButtons::Ok ? QMessageBox::Ok
                                                   : buttons == MsgButtons::OkCancel
                                                       ? QMessageBox::Ok | QMessageBox::Cancel
                                                       : QMessageBox::Yes | QMessageBox::No;
    QMessageBox qt(qtIcon, u"ACHTUNG"_s, text, qtButtons);
    // Plain text stops Qt's box from reading the text as rich text, so both boxes lay out the same
    // characters.
    qt.setTextFormat(Qt::PlainText);
    // show() without exec() runs the layout, so the geometry is final, and it does not block.
    qt.show();
    const Shown theirs = look(&qt);

    // The size, icon and text places and the button places are compared to the pixel. The font is
    // not compared.
    QCOMPARE(ours.size, theirs.size);
    QCOMPARE(ours.icon, theirs.icon);
    QCOMPARE(ours.iconImage, theirs.iconImage);
    QCOMPARE(ours.text, theirs.text);
    QCOMPARE(ours.textShown, theirs.textShown);
    QCOMPARE(ours.buttons, theirs.buttons);
}

// A box shown with a name of its own is called so by a screen reader; the next box is called by
// its title again.
void TestMessageBox::namedForAScreenReader()
{
    // One service shows both boxes, so a name set by showNamed on the first must not stay for the
    // second.
    QtMessageBoxService service;
    QStringList names;
    // The first pass gives the box a name of its own through showNamed. The empty string on the
    // second pass takes the plain show path.
    for (const QString& spokenName : {u"Spiel beendet. SORRY"_s, QString()}) {
        // A watch is set before each box. It records the box's accessible name and then closes the
        // box, so show returns.
        whenModal([&](QWidget* box) {
            names << box->accessibleName();
            box->close();
        });
        if (spokenName.isEmpty())
            service.show(nullptr, u"Reicht nicht."_s, u"SORRY"_s, MsgIcon::Exclamation,
                         MsgButtons::Ok);
        else
            service.showNamed(spokenName, nullptr, u"Reicht nicht."_s, u"SORRY"_s,
                              MsgIcon::Exclamation, MsgButtons::Ok);
    }
    // An empty name on the second box shows that the first box's name was not carried over.
    QCOMPARE(names, (QStringList{u"Spiel beendet. SORRY"_s, QString()}));
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
