// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound player as the program uses it: the module with QtMultimedia is found and loaded on
// demand; a missing module, a missing cue or a machine without an audio device stay silent.
#include "platform/LoadedSoundPlayer.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestSound : public QObject {
    Q_OBJECT
private slots:
    void moduleIsLoadedOnFirstUse()
    {
        QTemporaryDir folder;
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + u"/pop.WAV"_qs,
                            folder.filePath(u"pop.WAV"_qs)));
        LoadedSoundPlayer sound(folder.path(),
                                {folder.path(), QCoreApplication::applicationDirPath()});
        QVERIFY(!sound.loaded()); // nothing is loaded before it is needed
        sound.preload({u"pop"_qs, u"yeah"_qs});
        QVERIFY(sound.loaded());
        // A cue whose file is there, one that is missing, a full path: all return at once.
        sound.play(u"pop"_qs);
        sound.play(u"yeah"_qs);
        sound.play(folder.filePath(u"pop.WAV"_qs));
        sound.play(u"/nowhere/checker.WAV"_qs);
    }

    void missingModuleStaysSilent()
    {
        QTemporaryDir folder;
        LoadedSoundPlayer sound(folder.path(), {folder.path()});
        QTest::ignoreMessage(QtWarningMsg,
                             "The sound module was not found: the game stays silent.");
        sound.play(u"pop"_qs);
        QVERIFY(!sound.loaded());
        sound.play(u"pop"_qs); // looked for once only: no second warning
    }
};

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
