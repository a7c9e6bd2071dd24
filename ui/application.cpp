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
