// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

// Every window drawn larger (parilo --zoom), as the desktop's own scaling does: Qt's scale factor
// for the whole program, so that pictures, texts and frames grow in proportion and the layout,
// counted in logical pixels, stays as designed.
namespace zoom {

// Room for the main window in logical pixels: its fixed client area of 794 x 554 below a menu
// bar of about 20, with an allowance for a window manager's frame and title bar.
inline constexpr QSize mainWindowRoom{794 + 16, 554 + 20 + 46};

// The factor used for `asked`: as asked where a window of `room` fits into `available` (both in
// logical pixels at factor 1), otherwise the largest step of 0.25 that fits, but never below 1.
double fitted(double asked, QSize available, QSize room = mainWindowRoom);

// Sets the scale factor of every window to that of the desktop (QT_SCALE_FACTOR, if set) times
// the zoom fitted to the primary screen's free area, and returns that zoom. Call after the
// application object is made and before any window is.
double apply(double asked);

} // namespace zoom
