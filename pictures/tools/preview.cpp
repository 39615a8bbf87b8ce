// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders what the pictures look like in the game, for a person to judge them:
//   faces.png  every face as a card shows it (stretched to 45 x 60), with its number
//   board.png  the tiled background of a 794 x 554 window with a grid of cards, faces and backs
// usage: parilo_picture_preview OUTPUT-FOLDER   (runs on the offscreen platform)
#include "pictures/PictureStore.h"
#include "pictures/Tiling.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

class Background : public QWidget {
public:
    explicit Background(const PictureStore& pictures)
        : pictures_(pictures)
    {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        tileBackground(this, painter, pictures_);
    }

private:
    const PictureStore& pictures_;
};

QLabel* card(QWidget* parent, const QPixmap& picture, QPoint at)
{
    auto* label = new QLabel(parent);
    label->setScaledContents(true);
    label->setPixmap(picture);
    label->setGeometry(QRect(at, QSize(45, 60)));
    return label;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"."_s;
    QDir().mkpath(folder);
    const PictureStore pictures;

    // Contact sheet: 14 faces a row, the number under each card.
    Background sheet(pictures);
    sheet.resize(14 * 53 + 8, 3 * 80 + 8);
    for (int k = 0; k < PictureStore::faceCount; ++k) {
        const QPoint at(8 + (k % 14) * 53, 8 + (k / 14) * 80);
        card(&sheet, pictures.faces[std::size_t(k)], at);
        auto* number = new QLabel(QString::number(k), &sheet);
        number->setAlignment(Qt::AlignCenter);
        number->setGeometry(at.x(), at.y() + 60, 45, 16);
    }
    sheet.grab().save(folder + u"/faces.png"_s);

    // The board: a 794 x 554 client with the card grid of the main window (3 px between columns,
    // 4 px between rows), half of the cards face down, and the small pictures beside it.
    Background board(pictures);
    board.resize(794, 554);
    for (int column = 0; column < 14; ++column)
        for (int row = 0; row < 6; ++row) {
            const int index = column * 6 + row;
            const bool faceUp = (column * 7 + row * 3) % 5 < 2 || column < 2;
            card(&board, faceUp ? pictures.faces[std::size_t(index / 2)] : pictures.cardBack,
                 QPoint(64 + column * 48, 16 + row * 64));
        }
    const QPixmap small[] = {pictures.smiley, pictures.soundOnPicture, pictures.soundOffPicture,
                             pictures.dialogIcon.pixmap(32, 32), pictures.appIcon.pixmap(32, 32)};
    int x = 64;
    for (const QPixmap& picture : small) {
        auto* label = new QLabel(&board);
        label->setPixmap(picture);
        label->setGeometry(x, 420, 32, 32);
        x += 48;
    }
    auto* about = new QLabel(&board);
    about->setPixmap(pictures.aboutPicture);
    about->setGeometry(x + 16, 410, 90, 118);
    auto* text = new QLabel(u"Züge: 12   Gefunden: 5   Zeit: 01:23:4"_s, &board);
    QFont bold = text->font();
    bold.setBold(true);
    bold.setPointSize(11);
    text->setFont(bold);
    text->setStyleSheet(u"color: rgb(128, 0, 0)"_s);
    text->setGeometry(x + 130, 420, 360, 24);
    board.grab().save(folder + u"/board.png"_s);
    return 0;
}
