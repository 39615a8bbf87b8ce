#include "platform/WebBrowser.h"

#include <QDesktopServices>

void QtWebBrowser::open(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}
