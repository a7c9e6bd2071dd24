#include "ui/board_menu.h"

#include "ui/zoom_steps.h"

namespace tessarine {

namespace {

QAction* named(QAction* action, const char* name)
{
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace

BoardMenu::BoardMenu(QWidget* parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("boardMenu"));
    undo_ = named(addAction(tr("&Undo")), "undo");
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_ = named(addAction(tr("&Redo")), "redo");
    redo_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    addSeparator();
    hint_ = named(addAction(tr("&Hint")), "hint");
    solve_ = named(addAction(tr("&Solve")), "solve");
    addSeparator();
    restart_ = named(addAction(tr("Res&tart")), "restart");
    playDeal_ = named(addAction(tr("Play a &Deal\u2026")), "playDeal");
    addSeparator();
    openGame_ = named(addAction(tr("&Open Game\u2026")), "openGame");
    openGame_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    saveGame_ = named(addAction(tr("Save &Game\u2026")), "saveGame");
    saveGame_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    copyDealNumber_ = named(addAction(QString()), "copyDealNumber");
    showDealNumber({});
    addSeparator();
    tileNumbers_ = named(addAction(tr("Show Tile &Numbers")), "showTileNumbers");
    tileNumbers_->setCheckable(true);
    bestResults_ = named(addAction(tr("&Best Results\u2026")), "bestResults");
    addSeparator();
    paste_ = named(addAction(tr("&Paste Picture")), "pastePicture");
    paste_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    choosePart_ = named(addAction(tr("Choose the P&art\u2026")), "choosePart");
    fitWhole_ = named(addAction(tr("&Fit the Whole Picture")), "fitWholePicture");
    fitWhole_->setCheckable(true);
    fitWhole_->setChecked(true);
    addSeparator();
    //: The board's menu: the whole window drawn larger, a step of 25 % at a time.
    zoomIn_ = named(addAction(tr("Zoom &In")), "zoomIn");
    zoomIn_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)});
    zoomOut_ = named(addAction(tr("&Zoom Out")), "zoomOut");
    zoomOut_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    //: The board's menu: the window back at 100 %.
    normalSize_ = named(addAction(tr("Nor&mal Size")), "normalSize");
    normalSize_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    //: The board's menu: the window as large as the screen has room for.
    fillScreen_ = named(addAction(tr("Fill the Scr&een")), "fillScreen");
    fillScreen_->setShortcut(QKeySequence(Qt::Key_F11));
    fillScreen_->setCheckable(true);
    addSeparator();
    howToPlay_ = named(addAction(tr("Ho&w to Play")), "howToPlay");
    howToPlay_->setShortcut(QKeySequence(Qt::Key_F1));
    // Shown in the menu, and heard by the window while the menu is closed.
    for (QAction* action : {undo_, redo_, openGame_, saveGame_, paste_, zoomIn_, zoomOut_,
                            normalSize_, fillScreen_, howToPlay_})
        action->setShortcutContext(Qt::WindowShortcut);

    pictureMenu_ = new QMenu(this);
    pictureMenu_->setObjectName(QStringLiteral("pictureMenu"));
    loadPicture_ = named(pictureMenu_->addAction(tr("&Load Picture\u2026")), "loadPicture");
    pictureMenu_->addAction(paste_);
    pictureMenu_->addSeparator();
    pictureMenu_->addAction(choosePart_);
    pictureMenu_->addAction(fitWhole_);
}

void BoardMenu::offerPicture(bool canChoosePart, bool fitsWhole)
{
    choosePart_->setEnabled(canChoosePart);
    fitWhole_->setChecked(fitsWhole);
}

void BoardMenu::showDealNumber(const QString& number)
{
    //: The board's menu: copies the number that deals the board on the
    //: board now, such as 4-2718281828, for the player to share.
    copyDealNumber_->setText(number.isEmpty() ? tr("&Copy Deal Number")
                                              //: %1 is the deal number, such as 4-2718281828.
                                              : tr("&Copy Deal Number %1").arg(number));
    copyDealNumber_->setEnabled(!number.isEmpty());
}

void BoardMenu::offerZoom(int percent, int largest)
{
    zoomIn_->setEnabled(percent < largest);
    zoomOut_->setEnabled(percent > kNormalZoom);
    normalSize_->setEnabled(percent != kNormalZoom);
    fillScreen_->setEnabled(largest > kNormalZoom);
    fillScreen_->setChecked(largest > kNormalZoom && percent == largest);
}

void BoardMenu::offerHelp(SolverController::Offer offer)
{
    using Offer = SolverController::Offer;
    switch (offer) {
    case Offer::GettingReady:
        //: The solver reads or builds its tables; the item comes back by itself.
        hint_->setText(tr("&Hint (getting ready\u2026)"));
        solve_->setText(tr("&Solve (getting ready\u2026)"));
        break;
    case Offer::Working:
        //: The solver is finding the next move; the item comes back by itself.
        hint_->setText(tr("&Hint (working\u2026)"));
        solve_->setText(tr("&Solve (working\u2026)"));
        break;
    default:
        hint_->setText(tr("&Hint"));
        solve_->setText(tr("&Solve"));
        break;
    }
    hint_->setEnabled(offer == Offer::Ready);
    solve_->setEnabled(offer == Offer::Ready);
}

} // namespace tessarine
