// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The short guide: its two pages word for word, and paging between them by the buttons.
#include "platform/doubles/PlatformDoubles.h"
#include "ui/HelpPages.h"
#include "ui/texts/HelpTexts.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Every line once, separated by one "\n"; "\n\n" where an empty line shows.
const QString page1 = u" \n"
                      "Diese Anleitung heisst Kurzanleitung, weil sie so\n"
                      "kurz ist, nicht etwa weil es noch eine längere gibt.\n"
                      "\n"
                      "Das Spiel kann alleine oder zu zweit gespielt werden.\n"
                      "Beim Einzelspiel werden Züge und Zeit gezählt und der\n"
                      "Spieler ggf. in die Highscoreliste eingetragen.\n"
                      "Die Highscorelisten werden für jede Spielstärke gesondert\n"
                      "erstellt und umfassen max. 10 Einträge pro Liste.\n"
                      "\n"
                      "Die Spielstärken:\n"
                      "1. Leicht    18 Bildpaare\n"
                      "2. Mittel     30 Bildpaare\n"
                      "3. Schwer  42 Bildpaare\n"
                      "\n"
                      "Schaltflächen (Buttons)\n"
                      "> START\n"
                      "   Beim ersten START nach dem Programmstart öffnet \n"
                      "   sich ein neues Fenster. Dort muss die Spielvariante\n"
                      "   (Einzel/Doppel), Spielstärke und Name bzw. Namen \n"
                      "   angegeben weden. Beim Doppel muss zusätzlich angegeben\n"
                      "   werden welcher Spieler das Spiel beginnen soll.\n"
                      "\n"
                      "                   Seite 2 anzeigen ?"_s;

// Compared character for character with texts::helpPage2(), like page1, so every space, umlaut and
// line break in the guide must match here. Unlike page1 it starts directly with its heading, with
// no leading " \n".
const QString page2 = u"Schaltflächen (Fortsetzung)\n"
                      "> Umdrehen / Umdrehen und Spielerwechsel (nicht immer sichtbar)\n"
                      "      Nach einem falschen Zug muss das Bildpaar wieder umgedreht\n"
                      "      werden. Das gleiche kann man erreichen, wenn man auf ein \n"
                      "      aufgedecktes Bild klickt.\n"
                      "   \n"
                      "   Beim Doppel wird gleichzeitig der Spielerwechsel vollzogen.\n"
                      "   Den aktiven Spieler erkennt man an einem Smiley neben dem Namen.\n"
                      "> Name u. Schwierigkeitsgrad:   (Am oberen Spielerand)\n"
                      "   Hier können Name, Spielart, Schwierigkeit etc. eingestellt\n"
                      "   werden ohne das Programm neu starten zu müssen.\n"
                      "> TOP TEN Liste anzeigen:   (Am oberen Spielerand)\n"
                      "   Zeigt die Highscorelisten an.\n"
                      "Sonstiges\n"
                      ">  Für Perfektionisten : Die gestoppte Zeit\n"
                      "   entspricht systembedingt nicht exakt der realen Zeit.\n"
                      ">  Kurzhilfen : Mauszeiger auf Button ruhen lassen.\n"
                      "\n"
                      "                 Zurück zu Seite 1 ?"_s;

} // namespace

// pageTexts checks the two texts on their own; paging drives showHelpPages with a
// ScriptedMessageBox and checks each box it shows against these texts.
class TestHelpPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pageTexts();
    void paging_data();
    void paging();
};

void TestHelpPages::pageTexts()
{
    QCOMPARE(texts::helpPage1(), page1);
    QCOMPARE(texts::helpPage2(), page2);
}

// Each row gives the answers the box returns in order, and the page each shown box must carry.
// "OK, No" traces as OK on page 1 leading to page 2, then No on page 2 ending it, giving pages {1,
// 2}. Yes on page 2 leads back to page 1, and Cancel on page 1 ends at once.
void TestHelpPages::paging_data()
{
    QTest::addColumn<QList<MsgResult>>("answers");
    QTest::addColumn<QList<int>>("pages");
    QTest::newRow("Cancel on page 1") << QList{MsgResult::Cancel} << QList{1};
    QTest::newRow("OK, No") << QList{MsgResult::Ok, MsgResult::No} << QList{1, 2};
    QTest::newRow("OK, Yes, OK, No")
        << QList{MsgResult::Ok, MsgResult::Yes, MsgResult::Ok, MsgResult::No} << QList{1, 2, 1, 2};
}

// One recorded call stands for each box shown, so the calls list is the whole path through the
// pages.
void TestHelpPages::paging()
{
    QFETCH(QList<MsgResult>, answers);
    QFETCH(QList<int>, pages);

    ScriptedMessageBox messages;
    messages.answers = answers;
    showHelpPages(messages, nullptr);

    // Equal sizes mean showHelpPages stopped exactly after the last scripted answer, asking
    // neither fewer nor more times.
    QCOMPARE(messages.calls.size(), pages.size());
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const ScriptedMessageBox::Call& call = messages.calls[i];
        // pages holds only 1 or 2, so anything other than 1 is checked as page 2.
        const bool first = pages[i] == 1;
        // The two spaces before "Seite" belong to the expected title.
        QCOMPARE(call.title, first ? u"Kurzanleitung Tamrik's Parilo  Seite 1"_s
                                   : u"Kurzanleitung Tamrik's Parilo  Seite 2"_s);
        QCOMPARE(call.text, first ? page1 : page2);
        QCOMPARE(call.icon, MsgIcon::Information);
        // Page 1 uses OK/Cancel and page 2 uses Yes/No, the buttons that answer the question
        // closing each page text.
        QCOMPARE(call.buttons, first ? MsgButtons::OkCancel : MsgButtons::YesNo);
    }
    // An empty list confirms that each scripted answer was handed out and none was left unused.
    QVERIFY(messages.answers.isEmpty());
}

// No QApplication is created, which works because the message box here is a scripted double and
// never a real window.
QTEST_APPLESS_MAIN(TestHelpPages)
#include "tst_helppages.moc"
