// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/DateSource.h"
#include "platform/MessageBox.h"
#include "platform/Platform.h"
#include "platform/RandomSource.h"
#include "platform/SoundPlayer.h"
#include "platform/WebBrowser.h"

#include <QList>
#include <QStringList>
#include <functional>

// Answers message boxes from a script and records every box shown. Without a scripted answer a
// box gets the answer that leaves things as they are: OK, Cancel or No.
class ScriptedMessageBox final : public MessageBoxService {
public:
    struct Call {
        QString text;
        QString title;
        MsgIcon icon;
        MsgButtons buttons;
    };

    MsgResult show(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                   MsgButtons buttons) override;

    QList<Call> calls;
    QList<MsgResult> answers;
    // Runs while the box is "open", before it is answered: lets a test look at the state then.
    std::function<void(const Call&)> onShow;
};

class RecordingSoundPlayer final : public SoundPlayer {
public:
    void play(const QString& nameOrPath) override { played.append(nameOrPath); }
    QStringList played;
};

class RecordingBrowser final : public WebBrowser {
public:
    void open(const QUrl& url) override { opened.append(url); }
    QList<QUrl> opened;
};

class FixedDateSource final : public DateSource {
public:
    explicit FixedDateSource(QDate d)
        : date(d)
    {}
    QDate today() const override { return date; }
    QDate date;
};

// Every double in one place, with a fixed start of the random numbers and the worked example's
// date.
struct TestPlatform {
    explicit TestPlatform(const QString& folder = {}, std::uint64_t randomStart = 1)
        : random(randomStart)
        , paths(AppPaths::inFolder(folder))
    {}

    Platform platform() { return Platform{messages, sound, browser, date, random, paths}; }

    ScriptedMessageBox messages;
    RecordingSoundPlayer sound;
    RecordingBrowser browser;
    FixedDateSource date{QDate(2007, 3, 5)};
    Mt19937RandomSource random;
    AppPaths paths;
};
