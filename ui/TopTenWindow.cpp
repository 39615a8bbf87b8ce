#include "ui/TopTenWindow.h"
TopTenWindow::TopTenWindow(GameState& state, Platform& platform, const PictureStore& pictures,
                 HscModule& hsc, const QString& hscPath, QWidget* parent)
    : QDialog(parent), state_(state), platform_(platform), pictures_(pictures), hsc_(hsc), hscPath_(hscPath) {}
void TopTenWindow::paintEvent(QPaintEvent*) {}
void TopTenWindow::resizeEvent(QResizeEvent*) {}
TopTenLists::TopTenLists(GameState& state, Platform& platform, const PictureStore& pictures, QWidget* owner)
    : state_(state), platform_(platform), pictures_(pictures), owner_(owner) {}
void TopTenLists::ProcessTopTen(const QString&, const QString&) {}
