#include "ui/ResultWindow.h"
ResultWindow::ResultWindow(const GameState&, SoundPlayer& sound, const PictureStore& pictures, QWidget* parent)
    : QDialog(parent), sound_(sound), pictures_(pictures) {}
void ResultWindow::paintEvent(QPaintEvent*) {}
void ResultWindow::resizeEvent(QResizeEvent*) {}
