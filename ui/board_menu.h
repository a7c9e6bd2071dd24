#pragma once

#include <QMenu>

#include "ui/solver_controller.h"

namespace tessarine {

// The board's own menu: taking moves back, Hint and Solve, starting the deal
// again, the look of the tiles and the picture. Every item has an access
// key; Undo and Redo show their shortcuts, which work with the menu closed
// too. How to Play comes last, where a player looks for help.
class BoardMenu : public QMenu {
    Q_OBJECT

public:
    explicit BoardMenu(QWidget* parent = nullptr);

    QAction* undo() const { return undo_; }
    QAction* redo() const { return redo_; }
    QAction* hint() const { return hint_; }
    QAction* solve() const { return solve_; }
    QAction* restart() const { return restart_; }
    QAction* playDeal() const { return playDeal_; }
    QAction* openGame() const { return openGame_; }
    QAction* saveGame() const { return saveGame_; }
    QAction* copyDealNumber() const { return copyDealNumber_; }
    QAction* tileNumbers() const { return tileNumbers_; }
    QAction* paste() const { return paste_; }
    QAction* choosePart() const { return choosePart_; }
    QAction* fitWhole() const { return fitWhole_; }
    QAction* zoomIn() const { return zoomIn_; }
    QAction* zoomOut() const { return zoomOut_; }
    QAction* normalSize() const { return normalSize_; }
    QAction* fillScreen() const { return fillScreen_; }
    QAction* bestResults() const { return bestResults_; }
    QAction* howToPlay() const { return howToPlay_; }

    // Offers Hint and Solve as far as the solver can help now, and says why
    // not where it cannot yet.
    void offerHelp(SolverController::Offer offer);
    // The number of the deal on the board, which the player can copy; empty
    // before the first deal.
    void showDealNumber(const QString& number);
    // Choose the Part as far as the picture in the box allows, and the fit
    // as it stands.
    void offerPicture(bool canChoosePart, bool fitsWhole);

    // The source picture's own menu: Load Picture, and the picture items
    // this menu shares with it.
    QMenu* pictureMenu() const { return pictureMenu_; }
    QAction* loadPicture() const { return loadPicture_; }
    // Offers the zoom's steps as far as they go: from 100 % to the largest
    // zoom that fits the screen. Fill the Screen is checked while the window
    // fills it.
    void offerZoom(int percent, int largest);

private:
    QAction* undo_;
    QAction* redo_;
    QAction* hint_;
    QAction* solve_;
    QAction* restart_;
    QAction* playDeal_;
    QAction* openGame_;
    QAction* saveGame_;
    QAction* copyDealNumber_;
    QAction* tileNumbers_;
    QAction* paste_;
    QAction* choosePart_;
    QAction* fitWhole_;
    QMenu* pictureMenu_;
    QAction* loadPicture_;
    QAction* zoomIn_;
    QAction* zoomOut_;
    QAction* normalSize_;
    QAction* fillScreen_;
    QAction* bestResults_;
    QAction* howToPlay_;
};

} // namespace tessarine
