// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program speaks German in Qt's own buttons too.
#include "app/GameApp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QtTest>

class TestApp : public QObject {
    Q_OBJECT
private slots:
    void qtButtonsAreGerman()
    {
        QVERIFY(installGermanTranslations(*qApp));
        QMessageBox box(QMessageBox::Question, u"ACHTUNG"_qs, u"?"_qs,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), u"&Ja"_qs);
        QCOMPARE(box.button(QMessageBox::No)->text(), u"&Nein"_qs);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), u"Abbrechen"_qs);
    }
};

QTEST_MAIN(TestApp)
#include "tst_app.moc"
