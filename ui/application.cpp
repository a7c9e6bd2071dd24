#include "ui/application.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "tessarine_version.h"
#include "ui/game_session.h"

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

namespace {

int signalSockets[2] = {-1, -1};
// A signal came: the loop that runs next must not wait for another.
bool endingAsked = false;

extern "C" void onTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
}

} // namespace

void closeWindowsOnTerminationSignals()
{
    endingAsked = false;
    // Once for the application: asked again, it only begins a new run.
    static QPointer<QSocketNotifier> notifier;
    if (notifier)
        return;
    if (signalSockets[0] < 0 &&
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSockets) != 0)
        return;
    notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char byte = 0;
        while (::read(signalSockets[1], &byte, 1) > 0) {
        }
        // Every loop ends, a message's among them; one that has not begun
        // yet, the program's own, must not begin.
        endingAsked = true;
        QApplication::closeAllWindows();
        QCoreApplication::exit(0);
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}

int runGame(const CommandLine& line, PlatformServices services)
{
    closeWindowsOnTerminationSignals();
    const auto window = openGameWindow(line, std::move(services));
    if (endingAsked)
        return 0;
    return QApplication::exec();
}

std::unique_ptr<GameWindow> openGameWindow(const CommandLine& line, PlatformServices services)
{
    if (line.zoom)
        services.zoomForRun = line.zoom;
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
    if (line.deal)
        window->session().playDeal(*line.deal);
    return window;
}

} // namespace tessarine
