#pragma once

#include <QDialog>
#include <QColor>

struct GameState;
struct Platform;
class PictureStore;
class QLabel;

// frmName, "Name und Schwierigkeitsgrad": mode, level, names and who moves first. The dialog
// writes its choices straight into the game state; confirming hides it (its contents are kept for
// the next opening), cancelling sets setupCancelled and closes it for good (the owner deletes it
// and the next opening builds it afresh).
class SetupDialog : public QDialog {
    Q_OBJECT
public:
    // lblStart is the main window's welcome text, which a confirmation hides.
    SetupDialog(GameState& state, Platform& platform, const PictureStore& pictures,
                QLabel* lblStart, QWidget* parent = nullptr);
    ~SetupDialog() override;

    // The level options by program, for the TOP TEN menu: "L", "S", or "" for Mittel.
    QString selectedLevelLetter() const;
    // Selects the level option of the letter ("L", "S", anything else: Mittel) as a click would.
    void selectLevelByProgram(const QString& letter);

    // True once cancel was used: the owner deletes the dialog after exec() returns.
    bool wasCancelled() const { return cancelled_; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    GameState& state_;
    Platform& platform_;
    const PictureStore& pictures_;
    QLabel* lblStart_;
    bool cancelled_ = false;
    QColor highlightColour;
    QColor plainColour;
};
