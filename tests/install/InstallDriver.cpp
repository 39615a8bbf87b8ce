// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays a short visit to the installed program from inside it: loaded with LD_PRELOAD, it waits
// for the main window, opens the TOP TEN list of "Leicht" (which creates that record file),
// acknowledges the message, closes the main window and leaves through the farewell window once
// the sound module is loaded. It reports what it saw on standard error for the install test.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <link.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
void report(const QString& line)
{
    std::fprintf(stderr, "install-driver: %s\n", line.toUtf8().constData());
}

// The path of the loaded sound module, or nothing while it is not loaded.
QString loadedSoundModule()
{
    QString found;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* result) {
            const QString path = QString::fromLocal8Bit(info->dlpi_name);
            if (path.endsWith(u"/parilo_sound.so"_s))
                *static_cast<QString*>(result) = path;
            return 0;
        },
        &found);
    return found;
}

QMainWindow* visibleMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<QMainWindow*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

void drive()
{
    enum class Step { OpenList, AnswerMessage, CloseWindow, LeaveWhenLoaded, Done };
    auto* timer = new QTimer(qApp);
    auto step = std::make_shared<Step>(Step::OpenList);
    const QDeadlineTimer deadline(20000);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, step, deadline] {
        QWidget* modal = QApplication::activeModalWidget();
        switch (*step) {
        case Step::OpenList:
            if (QMainWindow* window = visibleMainWindow()) {
                auto* entry = window->findChild<QAction*>(u"easyListAction"_s);
                if (!entry) {
                    report(u"no menu entry easyListAction"_s);
                    QCoreApplication::exit(3);
                    return;
                }
                *step = Step::AnswerMessage;
                QTimer::singleShot(0, entry, &QAction::trigger); // returns once it is answered
            }
            break;
        case Step::AnswerMessage:
            // The game's message box: a dialog with its text in "text" and its buttons in
            // "buttons".
            if (auto* text = modal ? modal->findChild<QLabel*>(u"text"_s) : nullptr) {
                report(u"message: "_s + text->text());
                *step = Step::CloseWindow;
                modal->findChild<QDialogButtonBox*>(u"buttons"_s)->buttons().constFirst()->click();
            }
            break;
        case Step::CloseWindow:
            if (!modal) {
                *step = Step::LeaveWhenLoaded;
                QTimer::singleShot(0, visibleMainWindow(), &QWidget::close);
            }
            break;
        case Step::LeaveWhenLoaded:
            if (modal && modal->objectName() == u"farewellWindow"_s
                && !loadedSoundModule().isEmpty()) {
                report(u"farewell shown"_s);
                report(u"sound module: "_s + loadedSoundModule());
                *step = Step::Done;
                timer->stop();
                modal->findChild<QAbstractButton*>(u"byeButton"_s)->click();
            }
            break;
        case Step::Done: break;
        }
        if (*step != Step::Done && deadline.hasExpired()) {
            report(u"gave up waiting at step %1"_s.arg(static_cast<int>(*step)));
            timer->stop();
            QCoreApplication::exit(3);
        }
    });
    timer->start(10);
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(drive)
