// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QDialog>

class PictureStore;
class WindowPlacement;

// The look that the game's dialogs share: a fixed client size, a title bar without buttons or icon,
// and the background tile painted over a base colour on every paint, so the background survives
// being covered and uncovered. Each showing centres the dialog's frame over its owner's frame.
class TiledDialog : public QDialog {
    Q_OBJECT
public:
    TiledDialog(const char* objectName, const QString& caption, QSize clientSize,
                const PictureStore& pictures, QWidget* parent, QColor base = {});

    // News of the moment the window opens on ("Spiel beendet"), told first when it is shown: a
    // screen reader presents the new window in place of what it was reading, so the news becomes
    // the first words of the window's name.
    void tellOnOpening(const QString& news) { news_ = news; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

    const PictureStore& pictures_;
    WindowPlacement* placement_;

private:
    QColor base_;
    QString news_;
};
