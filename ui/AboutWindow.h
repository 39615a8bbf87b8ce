#pragma once

#include <QDialog>

class PictureStore;
class WebBrowser;

// frmAbout: title, credit line, picture, the home page button and OK.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow(WebBrowser& browser, const PictureStore& pictures, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WebBrowser& browser_;
    const PictureStore& pictures_;
};
