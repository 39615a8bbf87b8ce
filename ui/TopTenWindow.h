// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "highscore/TopTenList.h"
#include "ui/TiledDialog.h"

#include <QDialog>
#include <array>
#include <cstdint>

struct Platform;
class PictureStore;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

// The caption shows bannerCaptionLength characters of a fresh result's scrolling congratulation,
// bannerFirstCaptionLength before the first tick.
inline constexpr int bannerCaptionLength = 55;
inline constexpr int bannerFirstCaptionLength = 45;
// One step of the scrolling caption: bannerCaptionLength characters of the banner from position
// pos (1-based), continuing from its beginning after its end; pos moves on by one and wraps.
QString bannerCaption(const QString& banner, std::int16_t& pos);

// One level's TOP TEN list, opened modally from the menu or after a single-player game that
// entered the list (then its caption scrolls a congratulation). Built afresh for every showing and
// discarded when it closes.
class TopTenWindow : public TiledDialog {
    Q_OBJECT
public:
    // listPath is the file of the level shown: delete-all empties that one through records.
    // entriesText is the list's text as read or saved.
    TopTenWindow(Platform& platform, const PictureStore& pictures, const TopTenList& records,
                 const QString& listPath, const QString& entriesText, QWidget* parent = nullptr);

    // Fills the list with one line per complete entry of the TOP TEN list.
    void fillList();
    // Makes the line of a fresh result current (and so selected); index i is place i + 1.
    void selectLine(int index);
    // The caption scrolls the congratulation for a fresh result, starting at its beginning.
    void showBanner(const QString& banner);
    // Asks, then empties the list and its file.
    void deleteAll();
    // Moves the congratulation in the caption on by one character.
    void scrollBanner();

public Q_SLOTS:
    // Every way out (OK, Escape) counts as OK.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tellCurrentLine();

    QListWidget* list_ = nullptr; // kept in ascending text order: index i is place i + 1
    QTimer* bannerTimer_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* deleteAllButton_ = nullptr;

    Platform& platform_;
    const TopTenList& records_;
    QString listPath_;
    QString entriesText_;
    QString banner_;
    std::int16_t bannerPos_ = 1;
};
