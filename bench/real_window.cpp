#include "bench/real_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QWindow>

#include "ui/game_session.h"
#include "ui/picture_box.h"

namespace tessarine::bench {

bool showAndSettle(GameWindow& window)
{
    window.show();
    // No waiting helper of Qt Test here: those sleep between their looks,
    // which would be counted as start-up.
    const QDeadlineTimer deadline(5000);
    while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    return true;
}

bool picturesLoaded(const GameWindow& window)
{
    const auto* source = window.findChild<PictureBox*>(QStringLiteral("p"));
    return source && !source->picture().isNull();
}

std::unique_ptr<GameWindow> openActiveWindow()
{
    auto window = std::make_unique<GameWindow>();
    window->show();
    window->activateWindow();
    if (!picturesLoaded(*window) || !QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}

bool startGameOfSize(GameWindow& window, int n)
{
    auto* sizes = window.findChild<QComboBox*>(QStringLiteral("NoX"));
    const int index = sizes ? sizes->findText(QString::number(n)) : -1;
    if (index < 0)
        return false;
    sizes->setCurrentIndex(index);
    emit sizes->activated(index);
    return window.session().state().size == n;
}

} // namespace tessarine::bench
