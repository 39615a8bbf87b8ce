// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The About and the farewell window: their buttons, the pages they open, focus and texts.
#include "GameWindows.h"

#include "ui/Style.h"
#include "ui/WebPages.h"
#include "ui/texts/WindowTexts.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The window of that name ("about" or "farewell"), over the main window, as the game shows it.
struct Fixture : GameWindows {
    // Returns the named window with ownership passed to the caller, so each test's window is
    // destroyed when its pointer leaves scope.
    std::unique_ptr<QDialog> open(const QString& which)
    {
        // The object from make() is released from its own owner and cast to QDialog, since the
        // tests need exec(), the result code and the size limits.
        return std::unique_ptr<QDialog>(static_cast<QDialog*>(make(which).release()));
    }
};

} // namespace

class TestInfoWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before any window is built, so layouts and the font metrics checked in
    // textsFitTheirBoxes use the embedded fonts.
    void initTestCase() { style::registerEmbeddedFonts(); }
    void buttonOpensItsPageAndCloses_data();
    void buttonOpensItsPageAndCloses();
    void webButtonShowsTheAddressItOpens_data();
    void webButtonShowsTheAddressItOpens();
    void focusAndTabChain_data();
    void focusAndTabChain();
    void captionAndSize_data();
    void captionAndSize();
    void farewellTextShowsThreeLines();
    void textsFitTheirBoxes_data();
    void textsFitTheirBoxes();
};

void TestInfoWindows::buttonOpensItsPageAndCloses_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<QUrl>>("opened");
    // An empty list means the button must open no page; the comparison is on the whole list, so a
    // button that opens its page twice also fails.
    QTest::newRow("About: OK") << u"about"_s << u"okButton"_s << QList<QUrl>{};
    QTest::newRow("About: home page")
        << u"about"_s << u"homePageButton"_s << QList{webpages::homePage};
    QTest::newRow("farewell: und Tschüss") << u"farewell"_s << u"byeButton"_s << QList<QUrl>{};
    QTest::newRow("farewell: Klick hier")
        << u"farewell"_s << u"infoButton"_s << QList{webpages::infoPage};
    QTest::newRow("farewell: home page")
        << u"farewell"_s << u"homePageButton"_s << QList{webpages::homePage};
}

// Shown modally as the main window does; the button is clicked while the window is open.
void TestInfoWindows::buttonOpensItsPageAndCloses()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QList<QUrl>, opened);

    Fixture f;
    const std::unique_ptr<QDialog> dialog = f.open(window);
    // Set up before exec(), which returns only once the window has closed.
    whenModal([&](QWidget* modal) {
        // Clicks the named button inside whatever window is modal at that moment, which is the
        // dialog that exec() is running.
        QTest::mouseClick(child<QPushButton>(modal, button), Qt::LeftButton);
    });
    // Every row expects Accepted, so the web buttons must close the window by accepting it, just
    // like the closing buttons.
    QCOMPARE(dialog->exec(), int(QDialog::Accepted));
    // The browser double records each address it was asked to open, in order.
    QCOMPARE(f.doubles.browser.opened, opened);
    QVERIFY(!dialog->isVisible());
}

void TestInfoWindows::webButtonShowsTheAddressItOpens_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::newRow("About") << u"about"_s << u"homePageButton"_s;
    QTest::newRow("farewell") << u"farewell"_s << u"homePageButton"_s;
}

void TestInfoWindows::webButtonShowsTheAddressItOpens()
{
    QFETCH(QString, window);
    QFETCH(QString, button);

    Fixture f;
    const std::unique_ptr<QDialog> dialog = f.open(window);
    auto* web = dialog->findChild<QPushButton*>(button);
    QVERIFY(web);
    // Clicked without showing the window; the page must open regardless of visibility.
    web->click();
    QCOMPARE(f.doubles.browser.opened.size(), 1);
    // The caption is read as typed input, so a bare host name gets a scheme added; only the hosts
    // are compared, which lets the caption leave out the scheme and path.
    QCOMPARE(QUrl::fromUserInput(web->text()).host(), f.doubles.browser.opened.first().host());
}

void TestInfoWindows::focusAndTabChain_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("chain");
    QTest::newRow("About") << u"about"_s << QStringList{u"okButton"_s, u"homePageButton"_s};
    QTest::newRow("farewell") << u"farewell"_s
                              << QStringList{u"byeButton"_s, u"homePageButton"_s, u"infoButton"_s};
}

// The window opens with the focus on its closing button; Tab then walks the chain and returns.
void TestInfoWindows::focusAndTabChain()
{
    QFETCH(QString, window);
    QFETCH(QStringList, chain);

    Fixture f;
    const std::unique_ptr<QDialog> dialog = f.open(window);
    // Showing the window is what gives it its initial focus widget; before that, focusWidget() can
    // be null.
    dialog->show();
    QWidget* start = dialog->focusWidget();
    QVERIFY(start);
    // The focused widget comes first, so the chain's first entry also checks where the focus
    // starts.
    QStringList walked{start->objectName()};
    // The loop ends when the chain comes back round to the start; only widgets that take Tab focus
    // and would be visible are recorded, so labels and hidden children are skipped.
    for (QWidget* w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(dialog.get()))
            walked.append(w->objectName());
    QCOMPARE(walked, chain);
}

void TestInfoWindows::captionAndSize_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    // The caption is padded with leading spaces, 19 for About and 41 for the farewell window, and
    // the size is the client area in pixels.
    QTest::newRow("About") << u"about"_s << QString(19, u' ') + u"Tamrik's Parilo"_s
                           << QSize(241, 243);
    QTest::newRow("farewell") << u"farewell"_s << QString(41, u' ') + u"Tamrik's Parilo"_s
                              << QSize(416, 421);
}

void TestInfoWindows::captionAndSize()
{
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QSize, client);

    Fixture f;
    const std::unique_ptr<QDialog> dialog = f.open(window);
    QCOMPARE(dialog->windowTitle(), caption);
    // Equal minimum and maximum sizes fix the window at that size.
    QCOMPARE(dialog->minimumSize(), client);
    QCOMPARE(dialog->maximumSize(), client);
    // The title bar must offer neither a close button nor minimize and maximize buttons.
    QVERIFY(!(dialog->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
}

// Three lines, each break shown once.
void TestInfoWindows::farewellTextShowsThreeLines()
{
    Fixture f;
    // The text itself carries exactly two line breaks.
    QCOMPARE(texts::farewell(), u" Ich hoffe, dass Sie viel Spaß mit\nTamrik's Parilo\nhatten."_s);

    // Built directly rather than through make(), so the label is checked on the window class
    // itself.
    FarewellWindow window(f.doubles.browser, f.pictures);
    auto* label = window.findChild<QLabel*>(u"thanks"_s);
    QVERIFY(label);
    // Splitting must give exactly three parts; a doubled break would add an empty part and fail.
    QCOMPARE(label->text().split(u'\n'), (QStringList{u" Ich hoffe, dass Sie viel Spaß mit"_s,
                                                      u"Tamrik's Parilo"_s, u"hatten."_s}));
}

void TestInfoWindows::textsFitTheirBoxes_data()
{
    QTest::addColumn<QString>("window");
    for (const QString& window : {u"about"_s, u"farewell"_s})
        QTest::newRow(window.toUtf8().constData()) << window;
}

// Every label line and button caption fits the box it was given, in the game's own fonts.
void TestInfoWindows::textsFitTheirBoxes()
{
    QFETCH(QString, window);

    Fixture f;
    const std::unique_ptr<QDialog> dialog = f.open(window);
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        // Labels without text are skipped.
        if (label->text().isEmpty())
            continue;
        const QFontMetrics metrics(label->font());
        const QStringList lines = label->text().split(u'\n');
        for (const QString& line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= label->width(),
                     qPrintable(label->objectName() + u": "_s + line));
        // The height must hold every line at the font's line spacing: three lines at a spacing of
        // 16 px need at least 48 px.
        QVERIFY2(metrics.lineSpacing() * lines.size() <= label->height(),
                 qPrintable(label->objectName()));
    }
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        const QFontMetrics metrics(button->font());
        // Eight pixels are kept beyond the caption's width for the button's frame and padding.
        QVERIFY2(metrics.horizontalAdvance(button->text()) + 8 <= button->width(),
                 qPrintable(button->objectName()));
        QVERIFY2(metrics.height() <= button->height(), qPrintable(button->objectName()));
    }
}

// Creates the application object and runs every private slot in order, each data function feeding
// its test row by row.
QTEST_MAIN(TestInfoWindows)
#include "tst_infowindows.moc"
