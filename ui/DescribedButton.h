// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

class QAbstractButton;
class QWidget;

// A push button read as one, whose description comes from description while that gives any text,
// and is its tooltip otherwise: the welcome on START before the first game. descriptionChanged()
// tells a screen reader that keeps a copy of the description (Orca 48) of the new one, once the
// widget no longer has the focus.
void describeButton(QAbstractButton* button, std::function<QString()> description);
void descriptionChanged(QWidget* widget);
