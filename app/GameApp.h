#pragma once

#include <functional>

class QMainWindow;

// Starts the game and runs it until the farewell window closes. The benchmarks pass a hook that
// sees the main window just before it is shown; the program passes none.
int runParilo(int argc, char* argv[], const std::function<void(QMainWindow&)>& beforeShow = {});
