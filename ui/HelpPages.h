#pragma once

#include <QString>

class QWidget;
class MessageBoxService;

// The two pages of the short guide, shown as message boxes until the user leaves them.
QString helpPage1Text();
QString helpPage2Text();
void showHelpPages(MessageBoxService& messages, QWidget* parent);
