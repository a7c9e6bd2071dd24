#include "ui/game_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/clock_text.h"
#include "engine/deal.h"
#include "engine/deal_number.h"
#include "engine/game_record.h"
#include "pictures/picture_reader.h"
#include "render/twips.h"
#include "storage/whole_file.h"
#include "ui/auto_size_label.h"
#include "ui/best_results_window.h"
#include "ui/board_menu.h"
#include "ui/board_view.h"
#include "ui/common_dialog.h"
#include "ui/drop_down_list.h"
#include "ui/embedded_pictures.h"
#include "ui/frame_box.h"
#include "ui/game_keeper.h"
#include "ui/game_session.h"
#include "ui/how_to_play.h"
#include "ui/message_box.h"
#include "ui/part_chooser.h"
#include "ui/picture_box.h"
#include "ui/picture_source.h"
#include "ui/solver_controller.h"
#include "ui/time_source.h"
#include "ui/window_controls.h"
#include "ui/window_zoom.h"

namespace tessarine {

namespace {

PlatformServices withDefaults(PlatformServices services, QWidget* window)
{
    if (!services.random)
        services.random = std::make_unique<NumberedRandom>(freshSeed());
    if (!services.messageBox)
        services.messageBox = std::make_unique<QtMessageBox>(window);
    if (!services.fileChooser)
        services.fileChooser = std::make_unique<QtFileChooser>(window);
    if (!services.time)
        services.time = makeSystemTimeSource();
    if (!services.endProgram)
        services.endProgram = [] { QCoreApplication::exit(0); };
    if (!services.bestResults)
        services.bestResults = std::make_unique<BestResults>(BestResults::defaultFilePath());
    if (!services.question)
        services.question = std::make_unique<QtTextQuestion>(window);
    if (!services.keptGames)
        services.keptGames = GameKeeper::defaultFolder();
    if (!services.zoomFile)
        services.zoomFile = WindowZoom::defaultFile();
    return services;
}

struct ArrowKey {
    Qt::Key key;
    Direction direction;
    const char* name;
};

constexpr ArrowKey kArrowKeys[] = {
    {Qt::Key_Right, Direction::Right, QT_TRANSLATE_NOOP("tessarine::GameWindow", "Right")},
    {Qt::Key_Left, Direction::Left, QT_TRANSLATE_NOOP("tessarine::GameWindow", "Left")},
    {Qt::Key_Up, Direction::Up, QT_TRANSLATE_NOOP("tessarine::GameWindow", "Up")},
    {Qt::Key_Down, Direction::Down, QT_TRANSLATE_NOOP("tessarine::GameWindow", "Down")},
};

} // namespace

GameWindow::GameWindow(PlatformServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      services_(withDefaults(std::move(services), this))
{
    setObjectName(QLatin1String(kWindowObjectName));
    setWindowTitle(applicationTitle());
    setWindowIcon(embeddedIcon(QStringLiteral("tessarine")));
    // A face whose line is 13 pixels high, which the sizes of the controls fit.
    //: The face the window is drawn in: one family that has every letter of
    //: the language, so that no other face is looked for (Qt's search costs
    //: start-up a fifth). DejaVu Sans has Latin, Greek and Cyrillic.
    QFont face(tr("DejaVu Sans"));
    face.setPixelSize(11);
    setFont(face);
    setFixedSize(toPixels(QRect(QPoint(), kClientTwips)).size());
    setAcceptDrops(true);
    // Before the controls, which are then made for the zoom's density.
    zoom_ = new WindowZoom(*this, *services_.zoomFile, this);
    zoom_->applyAtStart(services_.zoomForRun);

    session_ = new GameSession(*services_.random, *services_.time, services_.freshSeed,
                               services_.bestResults.get(), this);
    keeper_ = new GameKeeper(*session_, *services_.keptGames,
                             KeptFiles::tr("no folder is known for the player's data"), this);
    controls_ = std::make_unique<WindowControls>(*this, *session_, picture_, *services_.time);
    board_ = widget<BoardView>(Control::Board);
    auto* source = widget<PictureBox>(Control::Source);
    source->setPicture(defaultSourcePicture(source->width(), devicePixelRatioF()));
    board_->setFiller(embeddedPicture(QStringLiteral("filler.bmp"), kMostRequestSide));
    pictures_ = new PictureSource(std::move(services_.fileChooser), *services_.messageBox,
                                  *widget<PictureBox>(Control::Source), *services_.time,
                                  services_.readPicture, this);
    solver_ = new SolverController(*session_, *services_.time, services_.solverTables, this);
    createBoardMenu();
    connectControls();
    connectParts();
    previewKeysAndClicks();
    describeControls();
    showPhase(session_->phase());
    offerMoves();
    bringBackLastGame();
}

// The solver's thread ends before the services it was handed go.
GameWindow::~GameWindow()
{
    delete solver_;
}

void GameWindow::createBoardMenu()
{
    boardMenu_ = new BoardMenu(this);
    board_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(board_, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { boardMenu_->popup(board_->mapToGlobal(at)); });
    connect(boardMenu_, &QMenu::aboutToShow, this,
            [this] { boardMenu_->offerHelp(solver_->offer()); });
    connect(solver_, &SolverController::offerChanged, this,
            [this] { boardMenu_->offerHelp(solver_->offer()); });
    connect(boardMenu_->hint(), &QAction::triggered, solver_, &SolverController::hint);
    connect(boardMenu_->solve(), &QAction::triggered, solver_, &SolverController::solve);
    connect(boardMenu_->undo(), &QAction::triggered, session_, &GameSession::undo);
    connect(boardMenu_->redo(), &QAction::triggered, session_, &GameSession::redo);
    connect(boardMenu_->restart(), &QAction::triggered, this, [this] {
        session_->restart();
        board_->setFocus();
    });
    connect(boardMenu_->playDeal(), &QAction::triggered, this, &GameWindow::playDeal);
    connect(boardMenu_->openGame(), &QAction::triggered, this, &GameWindow::openGame);
    connect(boardMenu_->saveGame(), &QAction::triggered, this, &GameWindow::saveGame);
    connect(boardMenu_->copyDealNumber(), &QAction::triggered, this, &GameWindow::copyDealNumber);
    connect(boardMenu_->paste(), &QAction::triggered, pictures_, &PictureSource::pasteClipboard);
    connect(boardMenu_->zoomIn(), &QAction::triggered, zoom_, &WindowZoom::zoomIn);
    connect(boardMenu_->zoomOut(), &QAction::triggered, zoom_, &WindowZoom::zoomOut);
    connect(boardMenu_->normalSize(), &QAction::triggered, zoom_, &WindowZoom::normalSize);
    connect(boardMenu_->fillScreen(), &QAction::triggered, zoom_, &WindowZoom::fillScreen);
    connect(boardMenu_, &QMenu::aboutToShow, this, &GameWindow::offerZoom);
    // Their shortcuts work while the menu is closed.
    addActions({boardMenu_->undo(), boardMenu_->redo(), boardMenu_->openGame(),
                boardMenu_->saveGame(), boardMenu_->paste(), boardMenu_->zoomIn(),
                boardMenu_->zoomOut(), boardMenu_->normalSize(), boardMenu_->fillScreen(),
                boardMenu_->howToPlay()});
    connect(boardMenu_->tileNumbers(), &QAction::toggled, board_, &BoardView::setTileNumbers);
    connect(boardMenu_->bestResults(), &QAction::triggered, this, &GameWindow::showBestResults);
    connect(boardMenu_->howToPlay(), &QAction::triggered, this, &GameWindow::showHowToPlay);

    // The source picture's menu, and the picture items both menus share.
    auto* source = widget<PictureBox>(Control::Source);
    source->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(source, &QWidget::customContextMenuRequested, this, [this, source](QPoint at) {
        boardMenu_->pictureMenu()->popup(source->mapToGlobal(at));
    });
    connect(boardMenu_->loadPicture(), &QAction::triggered,
            widget<QPushButton>(Control::LoadPicture), &QPushButton::click);
    const auto offerPicture = [this] {
        boardMenu_->offerPicture(pictures_->canChoosePart() && !pictures_->isLoading(),
                                 pictures_->fitsWhole());
    };
    connect(boardMenu_, &QMenu::aboutToShow, this, offerPicture);
    connect(boardMenu_->pictureMenu(), &QMenu::aboutToShow, this, offerPicture);
    connect(boardMenu_->fitWhole(), &QAction::triggered, pictures_, &PictureSource::refit);
    connect(boardMenu_->choosePart(), &QAction::triggered, pictures_, &PictureSource::offerPart);
    connect(pictures_, &PictureSource::partOffered, this, [this](const PartChoice& choice) {
        auto* chooser = new PartChooser(choice, this);
        connect(chooser, &PartChooser::chosen, pictures_, &PictureSource::takePart);
        // A picture that comes meanwhile is not the one the square is of.
        connect(pictures_, &PictureSource::pictureTaken, chooser, &QDialog::reject);
        chooser->open();
    });
}

// What a first-time player learns by resting the pointer on a control: the
// board's menu above all, which nothing else on the window shows.
void GameWindow::describeControls()
{
    board_->setToolTip(tr("Right-click for Hint, Undo, Solve and more"));
    auto* source = widget<PictureBox>(Control::Source);
    source->setAccessibleDescription(tr("The picture the tiles are cut from"));
    source->setToolTip(tr("The picture the tiles are cut from, as the finished board shows it. "
                          "Right-click to choose the part of it to play, or to load another"));
    widget<QPushButton>(Control::Pause)
        ->setToolTip(tr("Stops the clock and hides the board until you resume"));
}

void GameWindow::connectControls()
{
    const auto onClick = [this](Control button, auto handler) {
        connect(widget<QPushButton>(button), &QPushButton::clicked, this, handler);
    };
    onClick(Control::Start, &GameWindow::startGame);
    onClick(Control::LoadPicture, [this] {
        pictures_->chooseAndLoad();
        board_->setFocus();
    });
    // The load ends later, off the window's thread; the board takes the keys
    // again once it has.
    connect(pictures_, &PictureSource::loadEnded, board_, qOverload<>(&QWidget::setFocus));
    onClick(Control::Pause, &GameWindow::togglePause);
    onClick(Control::Exit, [this] {
        keepGame();
        services_.endProgram();
    });
    onClick(Control::About, &GameWindow::openAbout);
    onClick(Control::CloseAbout, &GameWindow::closeAbout);
    onClick(Control::Up, [this] { session_->move(Direction::Up); });
    onClick(Control::Down, [this] { session_->move(Direction::Down); });
    onClick(Control::Left, [this] { session_->move(Direction::Left); });
    onClick(Control::Right, [this] { session_->move(Direction::Right); });
    // A pick in the list; it cannot be typed in, so one pick deals one game.
    connect(widget<DropDownList>(Control::SizeList), &QComboBox::activated, this,
            &GameWindow::pickSize);
}

void GameWindow::connectParts()
{
    auto* tries = widget<AutoSizeLabel>(Control::Tries);
    auto* time = widget<AutoSizeLabel>(Control::Time);
    connect(session_, &GameSession::triesChanged, tries,
            [tries](std::int32_t count) { tries->setCaption(QString::number(count)); });
    connect(session_, &GameSession::clockChanged, time, [this, time](std::int32_t seconds) {
        time->setCaption(tr("%1 Minutes").arg(QString::fromStdString(clockText(seconds))));
    });
    connect(session_, &GameSession::phaseChanged, this, &GameWindow::showPhase);
    connect(session_, &GameSession::dealt, board_, &BoardView::layOut);
    connect(session_, &GameSession::moved, this, [this](const std::vector<Move>& moves) {
        board_->showMoves(moves);
        board_->setFocus();
    });
    connect(session_, &GameSession::won, this, &GameWindow::announceWin);
    // What can be taken back changes with every move, game and phase.
    connect(session_, &GameSession::dealt, this, &GameWindow::offerMoves);
    connect(session_, &GameSession::triesChanged, this, &GameWindow::offerMoves);
    connect(session_, &GameSession::phaseChanged, this, &GameWindow::offerMoves);
    connect(session_, &GameSession::dealt, this, &GameWindow::showDealNumber);
    connect(session_, &GameSession::gameReplaced, this, &GameWindow::showReplacedGame);
    connect(keeper_, &GameKeeper::cannotKeep, this, [this](const QString& why) {
        //: %1 is why, such as: the folder "…" cannot be made.
        services_.messageBox->show(tr("Your game cannot be kept for the next start: %1.").arg(why),
                                   {}, MessageBox::Icon::Warning);
    });
    services_.bestResults->whenCannotKeep([this](const QString& why) {
        services_.messageBox->show(notKeptSentence(why), {}, MessageBox::Icon::Warning);
    });
    // The desktop's session ending: the game is kept before the window goes.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &GameWindow::keepGame);

    connect(board_, &BoardView::lineClicked, session_, &GameSession::moveLine);
    connect(solver_, &SolverController::hintFound, board_, &BoardView::showHint);
    connect(solver_, &SolverController::failed, this, [this](const QString& why) {
        services_.messageBox->show(tr("Hint and Solve cannot help just now: %1.").arg(why), {},
                                   MessageBox::Icon::Warning);
    });
    connect(pictures_, &PictureSource::pictureTaken, this,
            [this](const QPixmap& picture, const PictureNote& note) {
                widget<PictureBox>(Control::Source)->setPicture(picture);
                usesDefaultPicture_ = false;
                session_->setPicture(note);
                // A game brought back shows its own picture at once, not at
                // its next move.
                if (std::exchange(restoringPicture_, false) && session_->state().dealt())
                    board_->layOut();
            });
    connect(pictures_, &PictureSource::loadEnded, this, [this](bool taken) {
        if (!taken && std::exchange(restoringPicture_, false))
            session_->setPicture(PictureNote{});
    });
    connect(pictures_, &PictureSource::pictureReadAgain, this, [this](const QPixmap& picture) {
        widget<PictureBox>(Control::Source)->setPicture(picture);
        board_->matchScreen();
    });
    connect(zoom_, &WindowZoom::zoomed, this, [this] {
        matchScreen();
        offerZoom();
    });
}

// One filter for the whole window, on the window and each of its controls: it
// sees every key press before the control with the focus, and every click.
void GameWindow::previewKeysAndClicks()
{
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) {
        if (child->window() == this)
            child->installEventFilter(this);
    }
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Qt hands an ignored key press on to each parent in turn; only its
        // first receiver, the control with the focus (or the window when
        // nothing in it has the focus), stands for the press itself.
        QWidget* focused = QApplication::focusWidget();
        const bool focusHere = focused && focused->window() == this;
        if (watched != (focusHere ? focused : this))
            return false;
        return previewKey(static_cast<const QKeyEvent&>(*event));
    }
    case QEvent::MouseButtonPress:
        // A click anywhere in the window takes the game back from Solve.
        stopHelping();
        return false;
    default:
        return false;
    }
}

// Any key takes the game back from Solve, but for Ctrl, Shift, Alt or Meta
// alone: held for a shortcut such as the zoom's, which the shortcut's own
// action decides about. While the game runs an arrow is a move and nothing
// else: the control with the focus (the size list, say) never sees it.
bool GameWindow::previewKey(const QKeyEvent& event)
{
    const int key = event.key();
    if (key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt ||
        key == Qt::Key_Meta || key == Qt::Key_AltGr)
        return false;
    stopHelping();
    const auto* arrow = std::find_if(std::begin(kArrowKeys), std::end(kArrowKeys),
                                     [&](const ArrowKey& a) { return a.key == event.key(); });
    const bool menuKey = event.key() == Qt::Key_Menu ||
                         (event.key() == Qt::Key_F10 && event.modifiers() == Qt::ShiftModifier);
    if (menuKey) {
        // The picture's own menu where the picture has the focus.
        auto* source = widget<PictureBox>(Control::Source);
        QMenu* menu = source->hasFocus() ? boardMenu_->pictureMenu() : boardMenu_;
        QWidget* at = source->hasFocus() ? static_cast<QWidget*>(source) : board_;
        menu->popup(at->mapToGlobal(at->rect().center()));
        return true;
    }
    // A letter for help, as players of other games look for it; with no
    // Ctrl or Alt, which would be someone else's shortcut.
    const bool hintKey =
        event.key() == Qt::Key_H &&
        !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (hintKey && session_->isRunning()) {
        askForHint();
        return true;
    }
    if (arrow == std::end(kArrowKeys) || !session_->isRunning())
        return false;
    session_->move(arrow->direction);
    widget<AutoSizeLabel>(Control::LastKey)->setCaption(tr(arrow->name));
    return true;
}

// As the menu's Hint, which says when the solver is still getting ready;
// the answer comes once it is.
void GameWindow::askForHint()
{
    if (solver_->offer() == SolverController::Offer::GettingReady)
        QToolTip::showText(board_->mapToGlobal(board_->rect().center()),
                           tr("Hint: getting ready\u2026"), board_);
    solver_->hint();
}

void GameWindow::stopHelping()
{
    solver_->stop();
    board_->endHint();
}

void GameWindow::startGame()
{
    session_->newGame();
    board_->setFocus();
}

void GameWindow::pickSize(int index)
{
    const QVariant size = widget<DropDownList>(Control::SizeList)->itemData(index);
    if (!size.isValid())
        return;
    session_->setSize(size.toInt());
    startGame();
}

void GameWindow::togglePause()
{
    session_->togglePause();
    board_->setFocus();
}

// The panel pauses a game it finds running and resumes that game when it
// closes; a game it finds stopped it leaves stopped.
void GameWindow::openAbout()
{
    widget<FrameBox>(Control::AboutPanel)->show();
    session_->openPanel();
    board_->setFocus();
}

void GameWindow::closeAbout()
{
    widget<FrameBox>(Control::AboutPanel)->hide();
    session_->closePanel();
    board_->setFocus();
}

// The arrow pad, like the arrow keys, plays only while the game runs; Pause
// offers to resume a paused game.
void GameWindow::showPhase(Phase phase)
{
    widget<FrameBox>(Control::ArrowPad)->setEnabled(phase == Phase::Running);
    auto* pause = widget<QPushButton>(Control::Pause);
    pause->setEnabled(phase == Phase::Running || phase == Phase::Paused);
    pause->setText(phase == Phase::Paused ? tr("&Resume") : tr("&Pause"));
    if (phase != Phase::Running) {
        board_->settle();
        board_->endHint();
    }
    board_->showPaused(phase == Phase::Paused);
}

void GameWindow::offerMoves()
{
    boardMenu_->undo()->setEnabled(session_->canUndo());
    boardMenu_->redo()->setEnabled(session_->canRedo());
    boardMenu_->restart()->setEnabled(session_->state().dealt());
}

void GameWindow::announceWin()
{
    const WinReport& win = session_->lastWin();
    if (win.computerPlayed) {
        // The computer's win is not the player's: it is said so, and kept
        // nowhere.
        services_.messageBox->show(
            tr("The computer solved the puzzle for you, in %n tries.", nullptr, win.tries));
    } else {
        QString text = tr("You have won the Game.....\r\n\r\nKeep Smiling .... :-)");
        //: Added to the win message: a game opened from a file, or taken back to
        //: an earlier game, cannot set a best result.
        const QString notCounted =
            win.counted ? QString()
                        : tr("This game is not counted among the best results, as it was not "
                             "played from a fresh deal.");
        for (const QString& more :
             {newBestLine(win.outcome, win.size), notKeptLine(win.outcome), notCounted}) {
            if (!more.isEmpty())
                text += QStringLiteral("\r\n\r\n") + more;
        }
        if (bestResultsWindow_)
            bestResultsWindow_->refresh();
        services_.messageBox->show(text);
    }
    board_->showWhole();
    board_->setFocus();
}

// The game a window left last comes back paused, with its picture read again
// once the window is up; one that cannot be used is said so once.
void GameWindow::bringBackLastGame()
{
    const GameKeeper::Found found = keeper_->takeOverLastGame();
    if (found.kind == GameKeeper::Found::Kind::Nothing)
        return;
    if (found.kind == GameKeeper::Found::Kind::Game) {
        session_->bringBack(*found.game);
        loadKeptPicture_ = found.game->record.picture.kind == PictureNote::Kind::File;
        return;
    }
    //: At start: the game kept when the player last left could not be read.
    broughtBackProblem_ = tr("The game left last time could not be brought back.");
}

// Another game took the board: the size list, the number and the picture
// follow it.
void GameWindow::showReplacedGame()
{
    auto* sizes = widget<DropDownList>(Control::SizeList);
    sizes->setCurrentIndex(session_->sizeChosen() ? sizes->findData(session_->state().size) : -1);
    const PictureNote& wanted = session_->picture();
    if (wanted.kind == PictureNote::Kind::File && isVisible()) {
        restoringPicture_ = true;
        pictures_->restore(wanted);
    }
}

void GameWindow::showDealNumber()
{
    const std::optional<DealNumber> number = session_->dealNumber();
    boardMenu_->showDealNumber(number ? QString::fromStdString(dealNumberText(*number))
                                      : QString());
}

void GameWindow::copyDealNumber()
{
    if (const std::optional<DealNumber> number = session_->dealNumber())
        QGuiApplication::clipboard()->setText(QString::fromStdString(dealNumberText(*number)));
}

namespace {

QStringList gameFilters()
{
    //: A filter of the file dialog for saved games: keep the pattern in brackets.
    return {QCoreApplication::translate("tessarine::GameWindow", "Tessarine games (*.tessarine)"),
            QCoreApplication::translate("tessarine::GameWindow", "All files (*)")};
}

QString openProblem(const GameTextReading& reading)
{
    const auto say = [](const char* text) {
        return QCoreApplication::translate("tessarine::GameWindow", text);
    };
    switch (reading.fault) {
    case GameTextFault::None:
        break;
    case GameTextFault::TooLarge:
        //: Why a saved game cannot be opened: a sentence on its own line under
        //: 'The game "…" cannot be opened:'. "it" is the file.
        return say(QT_TRANSLATE_NOOP("tessarine::GameWindow",
                                     "it is larger than 1 MiB, too large to be a saved game."));
    case GameTextFault::NotAGame:
        return say(
            QT_TRANSLATE_NOOP("tessarine::GameWindow", "it is not a game saved by Tessarine."));
    case GameTextFault::Newer:
        return say(QT_TRANSLATE_NOOP("tessarine::GameWindow",
                                     "it was saved by a newer version of Tessarine."));
    case GameTextFault::CutShort:
        return say(QT_TRANSLATE_NOOP("tessarine::GameWindow", "it is cut short."));
    case GameTextFault::Damaged:
        //: %1 is the number of the file's line that cannot be read.
        return say(QT_TRANSLATE_NOOP("tessarine::GameWindow", "its line %1 is damaged."))
            .arg(reading.faultAt);
    case GameTextFault::MoveNotPossible:
        //: %1 is the number of the saved move, counted from the game's start.
        return say(QT_TRANSLATE_NOOP("tessarine::GameWindow", "its move %1 cannot be made."))
            .arg(reading.faultAt);
    case GameTextFault::Unreachable:
        return say(QT_TRANSLATE_NOOP("tessarine::GameWindow",
                                     "its board cannot be reached by sliding tiles."));
    case GameTextFault::AlreadyWon:
        return say(QT_TRANSLATE_NOOP("tessarine::GameWindow", "its game is already won."));
    case GameTextFault::FewerTries:
        return say(QT_TRANSLATE_NOOP("tessarine::GameWindow",
                                     "it counts fewer tries than the moves it can take back."));
    }
    return {};
}

} // namespace

void GameWindow::saveGame()
{
    if (!session_->isUnfinished())
        return;
    // The clock stands still while the player picks a file.
    session_->openPanel();
    const std::optional<DealNumber> number = session_->dealNumber();
    //: The name offered for a saved game's file when its board has no deal
    //: number; ".tessarine" follows. One short word fit for a file's name.
    const QString name = (number ? QString::fromStdString(dealNumberText(*number)) : tr("game")) +
                         QStringLiteral(".tessarine");
    const std::optional<QString> path =
        pictures_->fileChooser().chooseWhereToSave(gameFilters(), name);
    if (path) {
        const std::string text = writeGameText(session_->record());
        const QString why = writeWhole(*path, QByteArray::fromStdString(text), Folder::Player);
        if (!why.isEmpty())
            //: %1 is why, such as: "…/4-2718281828.tessarine" cannot be written.
            services_.messageBox->show(tr("The game cannot be saved: %1.").arg(why),
                                       tr("Game Not Saved"), MessageBox::Icon::Warning);
    }
    session_->closePanel();
    board_->setFocus();
}

void GameWindow::openGame()
{
    session_->openPanel();
    const std::optional<QString> path = pictures_->fileChooser().chooseToOpen(gameFilters());
    session_->closePanel();
    board_->setFocus();
    if (!path)
        return;
    const SmallFile file = readSmallFile(*path, qint64(kLargestGameText));
    QString why;
    GameTextReading reading;
    if (file.state == SmallFile::State::Unreadable) {
        why = file.problem + QLatin1Char('.');
    } else if (file.state == SmallFile::State::Absent) {
        //: Why a saved game cannot be opened, on its own line.
        why = tr("there is no such file.");
    } else {
        reading = file.state == SmallFile::State::TooLarge
                      ? GameTextReading{GameTextFault::TooLarge, 0, {}}
                      : readGameText(std::string_view(file.bytes.constData(),
                                                      std::size_t(file.bytes.size())));
        why = openProblem(reading);
    }
    if (why.isEmpty())
        session_->open(*reading.game);
    else
        //: %1 is the file's name; %2 the reason, a sentence of its own on the
        //: next line, such as: it is cut short.
        services_.messageBox->show(
            tr("The game \"%1\" cannot be opened:\r\n%2").arg(QFileInfo(*path).fileName(), why),
            tr("Game Not Opened"), MessageBox::Icon::Warning);
}

void GameWindow::playDeal()
{
    session_->openPanel();
    //: The title of the dialog the board's menu item "Play a Deal…" opens, and
    //: the label of its one field, where the player types a deal number.
    const std::optional<QString> answer =
        services_.question->ask(tr("Play a Deal"), tr("The deal's number, such as 4-2718281828:"));
    session_->closePanel();
    board_->setFocus();
    if (!answer)
        return;
    const std::optional<DealNumber> number = readDealNumber(answer->toStdString());
    if (!number) {
        //: %1 is what the player typed; 4 is the board's size, 2718281828 the deal.
        services_.messageBox->show(
            tr("\"%1\" is not a deal number: a size from 3 to 7, a dash and up to ten digits, "
               "such as 4-2718281828.")
                .arg(answer->trimmed()),
            tr("Play a Deal"), MessageBox::Icon::Warning);
        return;
    }
    session_->playDeal(*number);
}

void GameWindow::keepGame()
{
    keeper_->keepNow();
}

void GameWindow::showBestResults()
{
    if (!bestResultsWindow_)
        bestResultsWindow_ = new BestResultsWindow(*services_.bestResults, this);
    bestResultsWindow_->show();
    bestResultsWindow_->raise();
    bestResultsWindow_->activateWindow();
}

// Beside the window where the screen has room, so that the board stays in
// view while the player reads.
void GameWindow::showHowToPlay()
{
    if (!howToPlayWindow_) {
        howToPlayWindow_ = new HowToPlayWindow(this);
        if (const QScreen* screen = this->screen()) {
            const QRect room = screen->availableGeometry();
            const QRect game = frameGeometry();
            const QSize help = howToPlayWindow_->frameGeometry().size();
            const int top =
                std::max(room.top(), std::min(game.top(), room.bottom() - help.height()));
            if (game.right() + help.width() <= room.right())
                howToPlayWindow_->move(game.right() + 1, top);
            else if (game.left() - help.width() >= room.left())
                howToPlayWindow_->move(game.left() - help.width(), top);
        }
    }
    howToPlayWindow_->show();
    howToPlayWindow_->raise();
    howToPlayWindow_->activateWindow();
}

void GameWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (centred_)
        return;
    centred_ = true;
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    widget<QPushButton>(Control::Start)->setFocus();
    connect(windowHandle(), &QWindow::screenChanged, this, &GameWindow::followScreen);
    offerZoom();
    // Once the window is up, so that a message has a window to stand over.
    QTimer::singleShot(0, this, [this] {
        if (!broughtBackProblem_.isEmpty())
            services_.messageBox->show(std::exchange(broughtBackProblem_, {}), {},
                                       MessageBox::Icon::Warning);
        if (std::exchange(loadKeptPicture_, false)) {
            restoringPicture_ = true;
            pictures_->restore(session_->picture());
        }
    });
}

// Out of sight, the game stops as Pause stops it, and is kept; it goes on
// when the player resumes it.
void GameWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    session_->pause();
}

void GameWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        session_->pause();
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    keepGame();
    QWidget::closeEvent(event);
}

// Drawn at another density, on another screen or zoomed: the board and the
// pictures are drawn again in the new density's pixels. The player's picture
// is read again from its file, the old one shown meanwhile; the game goes on
// as it was.
void GameWindow::matchScreen()
{
    auto* source = widget<PictureBox>(Control::Source);
    if (usesDefaultPicture_)
        source->setPicture(defaultSourcePicture(source->width(), devicePixelRatioF()));
    pictures_->readAgain();
    board_->matchScreen();
}

// The zoom goes with the window to another screen.
void GameWindow::followScreen(QScreen* screen)
{
    if (!zoom_->followScreen(screen))
        matchScreen();
    offerZoom();
}

void GameWindow::offerZoom()
{
    boardMenu_->offerZoom(zoom_->percent(), zoom_->largest());
}

// A dropped picture is always copied: taken as a move, a file manager would
// remove the player's photo.
void GameWindow::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.front().isLocalFile() &&
        (event->possibleActions() & Qt::CopyAction)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void GameWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->possibleActions() & Qt::CopyAction) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void GameWindow::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile() ||
        !(event->possibleActions() & Qt::CopyAction))
        return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // Read off the window's thread: any message comes after the drop is over,
    // and never holds the dragging application.
    pictures_->load(urls.front().toLocalFile());
}

} // namespace tessarine
