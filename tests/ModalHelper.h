// SPDX-FileCopyrightText: 2026 The Tamrik's Parilo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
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

// Acts on the next modal window as soon as it is open. It watches from the event loop, so the
// test goes on the moment the window appears; after five seconds it gives up and closes whatever
// modal window there is, so a test can never hang. Set it up before the call that opens the
// window: that call returns only once the window has closed. Returns the watch, which ends itself.
inline QTimer* whenModal(std::function<void(QWidget*)> act, QWidget* notThis = nullptr)
{
    auto* timer = new QTimer(qApp);
    timer->setObjectName(u"whenModal"_s);
    timer->setInterval(5);
    const QDeadlineTimer deadline(5000);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != notThis && modal->isVisible()) {
            timer->deleteLater();
            timer->stop();
            act(modal);
        } else if (deadline.hasExpired()) {
            timer->deleteLater();
            timer->stop();
            if (modal)
                modal->close();
            qWarning("whenModal: no modal window appeared");
        }
    });
    timer->start();
    return timer;
}

// Drops every watch that is still waiting, so that one test's answer never reaches the next.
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
        : watch_(whenModal([this](QWidget* modal) {
            opened_ = modal->objectName();
            modal->close();
        }))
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
