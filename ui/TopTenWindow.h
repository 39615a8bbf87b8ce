#pragma once

#include "highscore/HscModule.h"

#include <QDialog>
#include <QPointer>

struct GameState;
struct Platform;
class PictureStore;
class QListWidget;
class QTimer;

// frmHSC: one level's TOP TEN list, opened modally from the menu or after a single-player game
// that entered the list (then its caption scrolls a congratulation).
class TopTenWindow : public QDialog {
    Q_OBJECT
public:
    TopTenWindow(GameState& state, Platform& platform, const PictureStore& pictures,
                 HscModule& hsc, const QString& hscPath, QWidget* parent = nullptr);

    QListWidget* List1 = nullptr;
    QTimer* timerhighscore = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    GameState& state_;
    Platform& platform_;
    const PictureStore& pictures_;
    HscModule& hsc_;
    QString hscPath_;
};

// Result entry and the list windows: ranks a finished single-player game against its level's list,
// saves it and shows the list, or shows a level's list from the menu (topTenFromMenu true).
// hscPath and levelTitle name the level: the game's own level at the end of a game.
class TopTenLists {
public:
    TopTenLists(GameState& state, Platform& platform, const PictureStore& pictures,
                QWidget* owner);

    void ProcessTopTen(const QString& hscPath, const QString& levelTitle);

    // The caption the next window opens with (set by the menu path and at start-up).
    void setCaption(const QString& caption) { caption_ = caption; }
    QString caption() const { return caption_; }

    HscModule& module() { return hsc_; }
    // The window while it is shown (for tests and the banner); null otherwise.
    TopTenWindow* frmHSC() const { return window_; }

private:
    GameState& state_;
    Platform& platform_;
    const PictureStore& pictures_;
    QWidget* owner_;
    HscModule hsc_;
    QString caption_;
    QPointer<TopTenWindow> window_;
};
