// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the windows look, measured on their rendered pixels: button faces in their own colours.
// ctest runs it at several scale factors.
#include "GameWindows.h"

#include "ui/Style.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QWindow>
#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The colour most pixels of an image have.
QColor commonest(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb best = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            best = it.key();
            most = it.value();
        }
    return QColor(best);
}

// The first column, from x on, that holds a pixel far from the background colour; -1 if none.
int inkFrom(const QImage& image, int x, const QColor& background)
{
    for (; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 128
                && std::abs(c.red() - background.red()) + std::abs(c.green() - background.green())
                           + std::abs(c.blue() - background.blue())
                       > 120)
                return x;
        }
    return -1;
}

bool near(const QColor& a, const QColor& b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

int lightness(const QColor& c)
{
    return c.red() + c.green() + c.blue();
}

QByteArray describe(const QColor& c)
{
    return QByteArray::number(c.red()) + ',' + QByteArray::number(c.green()) + ','
           + QByteArray::number(c.blue());
}

} // namespace

class TestLook : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { style::registerEmbeddedFonts(); }
    void buttonFaces_data();
    void buttonFaces();
    void panelsLeaveTheirControlsClear_data();
    void panelsLeaveTheirControlsClear();
    void wideNamesFitTheirBoxes_data();
    void wideNamesFitTheirBoxes();
    void windowIcons_data();
    void windowIcons();
    void levelColonsLineUp();
    void menuOverflowPictureDrawnWhenAsked();
};

void TestLook::buttonFaces_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QColor>("face");
    const QColor ordinary(255, 192, 128);
    const QColor action(255, 128, 0);
    const QColor mode(128, 64, 0);
    const struct {
        const char* window;
        const char* button;
        QColor face;
    } rows[] = {
        {"main", "startButton", ordinary},       {"main", "endButton", ordinary},
        {"main", "turnBackButton", action},      {"setup", "singleButton", mode},
        {"setup", "twoPlayerButton", mode},      {"setup", "okButton", ordinary},
        {"setup", "cancelButton", ordinary},     {"topten", "okButton", ordinary},
        {"topten", "deleteAllButton", ordinary}, {"result", "okButton", ordinary},
        {"about", "okButton", ordinary},         {"about", "homePageButton", action},
        {"farewell", "byeButton", ordinary},     {"farewell", "homePageButton", action},
        {"farewell", "infoButton", action},
    };
    for (const auto& row : rows)
        QTest::addRow("%s %s", row.window, row.button)
            << QString::fromUtf8(row.window) << QString::fromUtf8(row.button) << row.face;
}

// The face is flat in its own colour, framed by a darker border on all four sides; pressed it is
// darker, and with the focus a rectangle shows on it.
void TestLook::buttonFaces()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QColor, face);

    GameWindows w;
    const std::unique_ptr<QWidget> dialog = w.make(window);
    QWidget* top = dialog ? dialog.get() : static_cast<QWidget*>(&w.main);
    auto* b = child<QPushButton>(top, button);
    b->show(); // some are hidden until a game or a mode asks for them
    top->show();
    QVERIFY(makeActive(top));
    top->setFocus(); // away from the button
    b->clearFocus();

    const QImage plain = b->grab().toImage();
    const QColor shown = commonest(plain);
    QVERIFY2(near(shown, face), describe(shown));
    const int w1 = plain.width() - 1;
    const int h1 = plain.height() - 1;
    const QColor border = plain.pixelColor(0, h1 / 2);
    QVERIFY2(lightness(border) < lightness(face) - 60, describe(border));
    for (QPoint p : {QPoint(w1, h1 / 2), QPoint(w1 / 2, 0), QPoint(w1 / 2, h1)})
        QCOMPARE(plain.pixelColor(p), border);

    b->setDown(true);
    const QColor pressed = commonest(b->grab().toImage());
    b->setDown(false);
    QVERIFY2(lightness(pressed) < lightness(face) * 85 / 100, describe(pressed));

    b->setFocus(Qt::TabFocusReason);
    QVERIFY(b->hasFocus());
    const QImage focused = b->grab().toImage();
    QVERIFY(focused != plain);
    QVERIFY(near(commonest(focused), face));
}

void TestLook::panelsLeaveTheirControlsClear_data()
{
    QTest::addColumn<QString>("panel");
    QTest::newRow("one player") << u"singlePanel"_s;
    QTest::newRow("two players") << u"twoPlayerPanel"_s;
}

// A counter panel is an area in its colour: what it draws itself, beneath its controls, leaves
// every control and a pixel around it in that colour.
void TestLook::panelsLeaveTheirControlsClear()
{
    QFETCH(QString, panel);

    GameWindows w;
    auto* p = child<QWidget>(&w.main, panel);
    p->show();
    const qreal ratio = p->devicePixelRatioF();
    QImage own(p->size() * ratio, QImage::Format_RGB32);
    own.setDevicePixelRatio(ratio);
    own.fill(Qt::white);
    p->render(&own, {}, {}, QWidget::DrawWindowBackground); // without its controls
    const QColor panelColour(255, 192, 128);
    QCOMPARE(commonest(own), panelColour);

    const QList<QWidget*> controls = p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QVERIFY(controls.size() >= 6);
    for (QWidget* control : controls) {
        const QRectF around = QRectF(control->geometry().adjusted(-1, -1, 1, 1));
        const QRect pixels =
            QRectF(around.topLeft() * ratio, around.size() * ratio).toAlignedRect() & own.rect();
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                QVERIFY2(own.pixelColor(x, y) == panelColour,
                         qPrintable(control->objectName() + u" at %1,%2"_s.arg(x).arg(y)));
    }
}

void TestLook::wideNamesFitTheirBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("at signs") << u"@@@@@@@@@@"_s;
    QTest::newRow("dashes") << u"——————————"_s;
    QTest::newRow("ideographs") << u"山田太郎山田太郎山田"_s;
    QTest::newRow("capital W") << u"WWWWWWWWWW"_s;
    QTest::newRow("ampersands") << u"&&&&&&&&&&"_s;
}

// Ten wide characters are shown whole, in a smaller size where needed: the names in the result
// window and the setup dialog's starter options, which read as the names typed.
void TestLook::wideNamesFitTheirBoxes()
{
    QFETCH(QString, name);

    GameWindows w;
    w.twoPlayers.player1Name = name;
    w.twoPlayers.player2Name = name;
    const std::unique_ptr<QWidget> result = w.make(u"result"_s);
    for (const QString& label : {u"player1Name"_s, u"player2Name"_s}) {
        auto* l = child<QLabel>(result.get(), label);
        QCOMPARE(l->text(), name);
        QVERIFY2(l->fontMetrics().horizontalAdvance(name) <= l->contentsRect().width(),
                 qPrintable(label));
    }

    const std::unique_ptr<QWidget> setup = w.make(u"setup"_s);
    for (const QString& box : {u"name1Box"_s, u"name2Box"_s})
        child<QLineEdit>(setup.get(), box)->setText(name);
    for (const QString& starter : {u"starter1Option"_s, u"starter2Option"_s}) {
        auto* option = child<QRadioButton>(setup.get(), starter);
        QCOMPARE(option->text().replace(u"&&"_s, u"&"_s), name);
        QStyleOptionButton opt;
        opt.initFrom(option);
        const QRect room =
            option->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, option);
        QVERIFY2(option->fontMetrics().horizontalAdvance(name) <= room.width(),
                 qPrintable(starter));
    }
}

void TestLook::windowIcons_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("hasIcon");
    QTest::newRow("main window") << u"main"_s << true;
    QTest::newRow("setup dialog") << u"setup"_s << true;
    QTest::newRow("TOP TEN") << u"topten"_s << true;
    QTest::newRow("result") << u"result"_s << false;
    QTest::newRow("About") << u"about"_s << false;
    QTest::newRow("farewell") << u"farewell"_s << false;
}

// What the window system is given: the main window's icon is not passed on to its dialogs.
void TestLook::windowIcons()
{
    QFETCH(QString, window);
    QFETCH(bool, hasIcon);

    GameWindows w;
    const std::unique_ptr<QWidget> dialog = w.make(window);
    QWidget* top = dialog ? dialog.get() : static_cast<QWidget*>(&w.main);
    top->show();
    QVERIFY(top->windowHandle());
    QCOMPARE(top->windowHandle()->icon().isNull(), !hasIcon);
}

// The level captions are padded with blanks to line their colons up; drawn, the colons stand in
// one column. Each colon is found as the first ink after the gap that follows the level's name.
void TestLook::levelColonsLineUp()
{
    GameWindows w;
    const std::unique_ptr<QWidget> setup = w.make(u"setup"_s);
    setup->show();
    QList<int> colons;
    qreal ratio = 1;
    for (const QString& name : {u"easyOption"_s, u"mediumOption"_s, u"hardOption"_s}) {
        auto* option = child<QRadioButton>(setup.get(), name);
        QVERIFY(option->text().contains(u':'));
        const QImage image = option->grab().toImage();
        ratio = image.devicePixelRatio();
        QStyleOptionButton opt;
        opt.initFrom(option);
        const int textLeft = qRound(
            option->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, option).left()
            * ratio);
        const QColor background = commonest(image);
        int x = inkFrom(image, textLeft, background); // the level's name
        QVERIFY2(x >= 0, qPrintable(name));
        for (int gap = 0; gap < 8 * ratio; ++x) // to the first gap of 8 pixels
            gap = inkFrom(image.copy(x, 0, 1, image.height()), 0, background) < 0 ? gap + 1 : 0;
        colons.append(inkFrom(image, x, background));
    }
    const auto [least, most] = std::minmax_element(colons.cbegin(), colons.cend());
    QVERIFY2(*most - *least <= ratio,
             qPrintable(u"colons at %1, %2, %3 (device pixels)"_s.arg(colons[0]).arg(colons[1]).arg(
                 colons[2])));
}

QTEST_MAIN(TestLook)
// The application's style leaves the menu bar's overflow picture unread until it is drawn; then it
// is Fusion's own.
void TestLook::menuOverflowPictureDrawnWhenAsked()
{
    const std::unique_ptr<QStyle> game(style::makeApplicationStyle());
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"Fusion"_s));
    for (const auto which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon deferred = game->standardIcon(which);
        const QIcon own = fusion->standardIcon(which);
        QCOMPARE(deferred.availableSizes(), own.availableSizes());
        QCOMPARE(deferred.pixmap(16).toImage(), own.pixmap(16).toImage());
        QCOMPARE(deferred.pixmap(32, QIcon::Disabled).toImage(),
                 own.pixmap(32, QIcon::Disabled).toImage());
    }
    QCOMPARE(game->standardIcon(QStyle::SP_TitleBarCloseButton).pixmap(16).toImage(),
             fusion->standardIcon(QStyle::SP_TitleBarCloseButton).pixmap(16).toImage());
}

#include "tst_look.moc"
