#pragma once

#include <QMenu>

#include "ui/solver_controller.h"

namespace tessarine {

// The board's own menu: Hint and Solve, and the look of the tiles.
class BoardMenu : public QMenu {
    Q_OBJECT

public:
    explicit BoardMenu(QWidget* parent = nullptr);

    QAction* hint() const { return hint_; }
    QAction* solve() const { return solve_; }
    QAction* tileNumbers() const { return tileNumbers_; }

    // Offers Hint and Solve as far as the solver can help now, and says why
    // not where it cannot yet.
    void offerHelp(SolverController::Offer offer);

private:
    QAction* hint_;
    QAction* solve_;
    QAction* tileNumbers_;
};

} // namespace tessarine
