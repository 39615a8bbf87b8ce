#pragma once

#include <QDialog>

class PictureStore;
class QPushButton;
class WebBrowser;

// frmAbout: title, credit line, picture, the home page button and OK. Either button closes it.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow(WebBrowser& browser, const PictureStore& pictures, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void cmdEnde_Click();
    void cmdWWWTamrik_Click();

    WebBrowser& browser_;
    const PictureStore& pictures_;
    QPushButton* cmdEnde = nullptr;
    QPushButton* cmdWWWTamrik = nullptr;
};
