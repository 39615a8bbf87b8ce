// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>

using namespace Qt::StringLiterals;

// Makes the window the active one, as the window manager does when the player clicks it, and
// waits until Qt has taken it in: shortcuts, access keys and the focus need an active window.
inline bool makeActive(QWidget* window)
{
    window->activateWindow();
    // The platform answers with an event; the focus moves once it is handled, also when Qt already
    // counted the window as active.
    QCoreApplication::processEvents();
    return QTest::qWaitForWindowActive(window);
}

// How long a modal window may take to appear, and to close once the test has acted on it.
inline constexpr std::chrono::milliseconds modalBound{5000};

namespace modalwatch {

// The test function and data row that set a watch: a failure is told to that test alone, never to
// one that runs later.
struct Owner {
    QByteArray function;
    QByteArray row;
};

inline Owner currentTest()
{
    return {QTest::currentTestFunction(), QTest::currentDataTag()};
}

inline void fail(const Owner& owner, const char* message)
{
    const Owner now = currentTest();
    if (!owner.function.isEmpty() && owner.function == now.function && owner.row == now.row)
        QTest::qFail(message, __FILE__, __LINE__);
    else
        qCritical("%s", message);
}

// Closes a modal window whatever its buttons or its close request do: QDialog's own done(), not
// an override, ends the call that opened it.
inline void forceClosed(QWidget* window)
{
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->QDialog::done(QDialog::Rejected);
    else
        window->hide();
}

// Gives a window that a test acts on modalBound to close; then closes it, and every modal window
// opened over it, and fails the test.
inline void guardClosing(QWidget* window, const Owner& owner)
{
    auto* guard = new QTimer(qApp);
    guard->setObjectName(u"whenModal"_s);
    guard->setInterval(5);
    const QDeadlineTimer deadline(modalBound);
    QObject::connect(guard, &QTimer::timeout, guard, [=, window = QPointer<QWidget>(window)] {
        if (window && window->isVisible() && !deadline.hasExpired())
            return;
        guard->deleteLater();
        guard->stop();
        if (!window || !window->isVisible())
            return;
        while (QWidget* top = QApplication::activeModalWidget()) {
            forceClosed(top);
            if (top == window)
                break;
        }
        if (window && window->isVisible())
            forceClosed(window);
        fail(owner, "whenModal: the window was still open after the test had acted on it");
    });
    guard->start();
}

// Acts on the next modal window but notThis. A watch for a window that must come gives up after
// modalBound, failing the test; one that only catches a window opened by mistake keeps watching
// until it is deleted.
inline QTimer* watch(std::function<void(QWidget*)> act, QWidget* notThis, bool windowExpected)
{
    auto* timer = new QTimer(qApp);
    timer->setObjectName(u"whenModal"_s);
    timer->setInterval(5);
    const QDeadlineTimer deadline(windowExpected ? QDeadlineTimer(modalBound)
                                                 : QDeadlineTimer(QDeadlineTimer::Forever));
    const Owner owner = currentTest();
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != notThis && modal->isVisible()) {
            timer->deleteLater();
            timer->stop();
            guardClosing(modal, owner);
            act(modal);
        } else if (deadline.hasExpired()) {
            timer->deleteLater();
            timer->stop();
            if (modal && modal != notThis)
                forceClosed(modal);
            fail(owner, "whenModal: no modal window appeared");
        }
    });
    timer->start();
    return timer;
}

} // namespace modalwatch

// Acts on the next modal window as soon as it is open. It watches from the event loop, so the
// test goes on the moment the window appears. Set it up before the call that opens the window:
// that call returns only once the window has closed. Returns the watch, which ends itself.
//
// A test can never hang on a modal window: once the act has begun, the window has modalBound to
// close. Still open then (the act stopped half-way, or the window ignores the button that should
// close it), it is closed by force, with whatever opened over it, and the test fails. A window
// that has not appeared within modalBound fails the test too; any other modal window is closed.
inline QTimer* whenModal(std::function<void(QWidget*)> act, QWidget* notThis = nullptr)
{
    return modalwatch::watch(std::move(act), notThis, true);
}

// Drops every watch that is still waiting, and every guard, so that one test's answer never
// reaches the next.
inline void cancelModalWatches()
{
    for (QTimer* timer : qApp->findChildren<QTimer*>(u"whenModal"_s, Qt::FindDirectChildrenOnly))
        delete timer;
}

// Watches a call that must open no modal window: one that opens all the same is closed at once
// and noted, so that the test fails instead of waiting for an answer that never comes.
class NoModalWindow {
public:
    NoModalWindow()
        : watch_(modalwatch::watch(
              [this](QWidget* modal) {
                  opened_ = modal->objectName();
                  modal->close();
              },
              nullptr, false))
    {}
    ~NoModalWindow() { delete watch_; }
    NoModalWindow(const NoModalWindow&) = delete;
    NoModalWindow& operator=(const NoModalWindow&) = delete;

    // Ends the watch: the object name of the modal window that opened, empty if none did.
    QString opened()
    {
        delete watch_;
        return opened_;
    }

private:
    QString opened_;
    QPointer<QTimer> watch_;
};

template <typename T> T* child(QWidget* parent, const QString& name)
{
    T* found = parent->findChild<T*>(name);
    if (!found)
        qFatal("no child %s", qPrintable(name));
    return found;
}
