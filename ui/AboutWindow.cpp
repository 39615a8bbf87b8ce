#include "ui/AboutWindow.h"
AboutWindow::AboutWindow(WebBrowser& browser, const PictureStore& pictures, QWidget* parent)
    : QDialog(parent), browser_(browser), pictures_(pictures) {}
void AboutWindow::paintEvent(QPaintEvent*) {}
