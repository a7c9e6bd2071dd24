#include "ui/application.h"

#include <QApplication>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>

#include "tessarine_version.h"

namespace tessarine {

void keepFromLaunchingASessionBus()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists())
        return; // the session's bus, where libdbus looks for it
    // An address no bus answers at: Qt goes on without one.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-session-bus");
#endif
}

void prepareApplication()
{
    QApplication::setOrganizationName(QStringLiteral("Vantrell"));
    QApplication::setApplicationName(QStringLiteral("Tessarine"));
    QApplication::setApplicationVersion(QStringLiteral(TESSARINE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSARINE_APP_ID));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStringLiteral("/dev/null/unwritable"));
}

std::unique_ptr<GameWindow> openGameWindow(const CommandLine& line, PlatformServices services)
{
    auto window = std::make_unique<GameWindow>(std::move(services));
    window->pictures().setFitWhole(!line.natural);
    window->show();
    // After the window is up, so that a message about the picture has a
    // window to stand over.
    if (!line.picture.isEmpty()) {
        PictureSource* pictures = &window->pictures();
        const PictureOrigin origin{line.picture, {}, {}};
        QTimer::singleShot(0, pictures, [pictures, origin] { pictures->load(origin); });
    }
    return window;
}

} // namespace tessarine
