#include "ui/application.h"

#include <QApplication>
#include <QSettings>
#include <QTimer>

#include "tessarine_version.h"

namespace tessarine {

void prepareApplication()
{
    QApplication::setOrganizationName(QStringLiteral("Vantrell"));
    QApplication::setApplicationName(QStringLiteral("Tessarine"));
    QApplication::setApplicationVersion(QStringLiteral(TESSARINE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSARINE_APP_ID));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStringLiteral("/dev/null/unwritable"));
}

std::unique_ptr<GameWindow> openGameWindow(const QString& picture, PlatformServices services)
{
    auto window = std::make_unique<GameWindow>(std::move(services));
    window->show();
    // After the window is up, so that a message about the picture has a
    // window to stand over.
    if (!picture.isEmpty()) {
        GameWindow* shown = window.get();
        QTimer::singleShot(0, shown, [shown, picture] { shown->openPicture(picture); });
    }
    return window;
}

} // namespace tessarine
