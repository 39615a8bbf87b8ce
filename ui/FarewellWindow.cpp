#include "ui/FarewellWindow.h"
FarewellWindow::FarewellWindow(const GameState&, WebBrowser& browser, const PictureStore& pictures, QWidget* parent)
    : QDialog(parent), browser_(browser), pictures_(pictures) {}
void FarewellWindow::paintEvent(QPaintEvent*) {}
