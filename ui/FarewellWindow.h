#pragma once

#include <QDialog>

struct GameState;
class PictureStore;
class WebBrowser;

// frmEnde: the last window of the program. Each of its three buttons closes it; the program ends
// when it has closed.
class FarewellWindow : public QDialog {
    Q_OBJECT
public:
    FarewellWindow(const GameState& state, WebBrowser& browser, const PictureStore& pictures,
                   QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WebBrowser& browser_;
    const PictureStore& pictures_;
};
