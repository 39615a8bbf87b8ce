#pragma once

#include <QDialog>

struct GameState;
class PictureStore;
class SoundPlayer;

// frmSieger: the running tally of a two-player series, player 1 left in red, player 2 right in
// blue. Built afresh for every award and closed by its OK button.
class ResultWindow : public QDialog {
    Q_OBJECT
public:
    ResultWindow(const GameState& state, SoundPlayer& sound, const PictureStore& pictures,
                 QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    SoundPlayer& sound_;
    const PictureStore& pictures_;
};
