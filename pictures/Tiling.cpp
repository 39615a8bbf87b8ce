#include "pictures/Tiling.h"
#include "pictures/PictureStore.h"
#include <QPainter>
#include <QWidget>
QList<QPoint> tileOrigins(QSize, QSize) { return {}; }
void TileBackground(QWidget*, QPainter&, const PictureStore&) {}
