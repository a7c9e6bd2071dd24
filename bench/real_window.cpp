#include "real_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QWindow>

#include "ui/picture_box.h"

namespace tessarine::bench {

bool showAndSettle(frmpuzzle& window)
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

bool picturesLoaded(const frmpuzzle& window)
{
    const auto* source = window.findChild<PictureBox*>(QStringLiteral("p"));
    const auto* filler = window.findChild<PictureBox*>(QStringLiteral("fs"));
    return source && filler && !source->picture().isNull() && !filler->picture().isNull();
}

std::unique_ptr<frmpuzzle> openActiveWindow()
{
    auto window = std::make_unique<frmpuzzle>();
    window->show();
    window->activateWindow();
    if (!picturesLoaded(*window) || !QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}

bool startGameOfSize(frmpuzzle& window, int n)
{
    auto* sizes = window.findChild<QComboBox*>(QStringLiteral("NoX"));
    const int index = sizes ? sizes->findText(QString::number(n)) : -1;
    if (index < 0)
        return false;
    sizes->setCurrentIndex(index);
    window.NoX_Click();
    return window.gameState().divisions == n;
}

} // namespace tessarine::bench
