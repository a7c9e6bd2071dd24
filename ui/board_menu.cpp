#include "ui/board_menu.h"

namespace tessarine {

BoardMenu::BoardMenu(QWidget* parent)
    : QMenu(parent), hint_(addAction(tr("Hint"))), solve_(addAction(tr("Solve")))
{
    setObjectName(QStringLiteral("boardMenu"));
    hint_->setObjectName(QStringLiteral("hint"));
    solve_->setObjectName(QStringLiteral("solve"));
    addSeparator();
    tileNumbers_ = addAction(tr("Show Tile Numbers"));
    tileNumbers_->setObjectName(QStringLiteral("showTileNumbers"));
    tileNumbers_->setCheckable(true);
}

void BoardMenu::offerHelp(SolverController::Offer offer)
{
    using Offer = SolverController::Offer;
    const QString waiting = offer == Offer::GettingReady ? tr(" (getting ready\u2026)")
                            : offer == Offer::Working    ? tr(" (working\u2026)")
                                                         : QString();
    hint_->setText(tr("Hint") + waiting);
    solve_->setText(tr("Solve") + waiting);
    hint_->setEnabled(offer == Offer::Ready);
    solve_->setEnabled(offer == Offer::Ready);
}

} // namespace tessarine
