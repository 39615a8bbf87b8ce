#include "ui/HelpPages.h"
QString helpPage1Text() { return {}; }
QString helpPage2Text() { return {}; }
void showHelpPages(MessageBoxService&, QWidget*) {}
