#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "engine/deal.h"
#include "engine/solver/solver.h"
#include "storage/best_results.h"
#include "ui/common_dialog.h"
#include "ui/control_table.h"
#include "ui/game_picture.h"
#include "ui/message_box.h"
#include "ui/picture_source.h"
#include "ui/time_source.h"
#include "ui/window_controls.h"

class QKeyEvent;

namespace tessarine {

class BestResultsWindow;
class BoardMenu;
class BoardView;
class GameKeeper;
class GameSession;
class HowToPlayWindow;
class SolverController;
class WindowZoom;
enum class Phase;

// What the window needs from outside itself. Tests replace each of them;
// those left empty are the real ones.
struct PlatformServices {
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<MessageBox> messageBox;
    std::unique_ptr<FileChooser> fileChooser;
    std::unique_ptr<TimeSource> time;
    std::function<void()> endProgram;
    Solver::TableSource solverTables;         // the tables the game was built with
    PictureSource::Reader readPicture;        // the picture reader reads
    std::unique_ptr<BestResults> bestResults; // in the player's data folder
    std::unique_ptr<TextQuestion> question;
    std::function<std::uint64_t()> freshSeed; // the seed of each new deal
    // The folder of kept games, in the player's data folder unless given;
    // an empty one keeps nothing.
    std::optional<QString> keptGames;
    // The file the zoom is remembered in, in the player's data folder unless
    // given; an empty one remembers nothing.
    std::optional<QString> zoomFile;
    // The zoom of this run alone, as the command line asks for it.
    std::optional<int> zoomForRun;
};

// The game's one window. It makes the controls from the control table and
// the parts that do the work, connects the two, and shows what the parts say:
// the session plays the game, the board view draws it, the solver controller
// helps, and the picture source brings new pictures.
class GameWindow : public QWidget {
    Q_OBJECT

public:
    explicit GameWindow(PlatformServices services = {}, QWidget* parent = nullptr);
    ~GameWindow() override;

    GameSession& session() const { return *session_; }
    BoardView& board() const { return *board_; }
    PictureSource& pictures() const { return *pictures_; }
    SolverController& solver() const { return *solver_; }
    GameKeeper& keeper() const { return *keeper_; }
    WindowZoom& zoom() const { return *zoom_; }

    // Keeps the unfinished game for the next start, before returning.
    void keepGame();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createBoardMenu();
    void connectControls();
    void connectParts();
    void previewKeysAndClicks();

    template <typename Widget> Widget* widget(Control control) const
    {
        return controls_->get<Widget>(control);
    }

    void startGame();
    void pickSize(int index);
    void togglePause();
    void openAbout();
    void closeAbout();
    void showPhase(Phase phase);
    void offerMoves();
    void announceWin();
    void bringBackLastGame();
    void showReplacedGame();
    void saveGame();
    void openGame();
    void playDeal();
    void copyDealNumber();
    void showDealNumber();
    void showBestResults();
    void showHowToPlay();
    void describeControls();
    bool previewKey(const QKeyEvent& event);
    void askForHint();
    void stopHelping();
    void matchScreen();
    void followScreen(QScreen* screen);
    void offerZoom();

    PlatformServices services_;
    GamePicture picture_; // the game's picture, which the source box and the board show
    std::unique_ptr<WindowControls> controls_;
    GameSession* session_ = nullptr;
    BoardView* board_ = nullptr;
    PictureSource* pictures_ = nullptr;
    SolverController* solver_ = nullptr;
    GameKeeper* keeper_ = nullptr;
    BoardMenu* boardMenu_ = nullptr;
    WindowZoom* zoom_ = nullptr;
    BestResultsWindow* bestResultsWindow_ = nullptr; // made when first asked for
    HowToPlayWindow* howToPlayWindow_ = nullptr;     // made when first asked for

    // Said once the window is up: what became of the game left last time.
    QString broughtBackProblem_;
    bool loadKeptPicture_ = false;
    bool restoringPicture_ = false;  // a load under way is the kept or opened game's picture
    bool usesDefaultPicture_ = true; // the source box holds the picture the game comes with
    bool centred_ = false;
};

} // namespace tessarine
