#include "ui/SetupDialog.h"
SetupDialog::SetupDialog(GameState& state, Platform& platform, const PictureStore& pictures, QLabel* lblStart, QWidget* parent)
    : QDialog(parent), state_(state), platform_(platform), pictures_(pictures), lblStart_(lblStart) {}
SetupDialog::~SetupDialog() = default;
QString SetupDialog::selectedLevelLetter() const { return {}; }
void SetupDialog::selectLevelByProgram(const QString&) {}
void SetupDialog::showEvent(QShowEvent*) {}
void SetupDialog::paintEvent(QPaintEvent*) {}
void SetupDialog::closeEvent(QCloseEvent*) {}
void SetupDialog::keyPressEvent(QKeyEvent*) {}
