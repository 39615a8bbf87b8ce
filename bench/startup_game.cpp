// The game exactly as it starts, stopped right after the main window's first paint.
#include "FirstPaint.h"
#include "app/GameApp.h"

#include <QMainWindow>

int main(int argc, char* argv[])
{
    return runParilo(argc, argv, [](QMainWindow& window) {
        window.centralWidget()->installEventFilter(new FirstPaintProbe(&window));
    });
}
