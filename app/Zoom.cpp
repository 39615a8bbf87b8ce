// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Zoom.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <algorithm>
#include <cmath>

namespace zoom {

double fitted(double asked, QSize available, QSize room)
{
    const double fits = std::min(double(available.width()) / room.width(),
                                 double(available.height()) / room.height());
    if (asked <= fits)
        return asked;
    return std::max(1.0, std::floor(fits * 4) / 4);
}

double apply(double asked)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0;
    // The available area is in logical pixels of the desktop's own factor, which stays in.
    const double zoom = fitted(asked, screen->availableGeometry().size());
    bool set = false;
    double desktop = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
    if (!set || !(desktop > 0))
        desktop = 1.0;
    // Qt reads QT_SCALE_FACTOR only while the application object is made, before the screen
    // sizes are known; its own setter takes the factor now, as long as no window exists.
    QHighDpiScaling::setGlobalFactor(desktop * zoom);
    return zoom;
}

} // namespace zoom
