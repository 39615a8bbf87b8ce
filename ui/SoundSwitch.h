// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

class FocusRing;

// soundSwitch, the loudspeaker: a picture that switches the sound cues. A click, Space while it has
// the keyboard focus (it is reached by Tab, not by a click) and a screen reader's toggle all ask
// for the switch through clicked(); the window decides and shows the result with showState().
class SoundSwitch : public QLabel {
    Q_OBJECT
public:
    explicit SoundSwitch(QWidget* parent);

    bool isOn() const { return on_; }
    // Asks for the switch, as a click does.
    void press() { Q_EMIT clicked(); }
    // The picture and tooltip of a state; a screen reader hears "Ton", checked or not.
    void showState(bool on, const QPixmap& picture, const QString& toolTip);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    FocusRing* ring_;
    bool on_ = false;
};
