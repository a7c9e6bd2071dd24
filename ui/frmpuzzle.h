#pragma once

#include <QWidget>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/board.h"
#include "ui/common_dialog.h"
#include "engine/deal.h"
#include "engine/game_state.h"
#include "ui/message_box.h"
#include "render/painting_pass.h"
#include "render/board_overlay.h"

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QGroupBox;
class QMenu;
class QMouseEvent;
class QVariantAnimation;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTimer;

namespace tessarine {

class AutoSizeLabel;
class DropDownList;
class PictureBox;
class SolverRunner;

// What the window needs from outside itself. Tests replace each of them.
struct PlatformServices {
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<MessageBox> messageBox;
    std::unique_ptr<FileChooser> fileChooser;
    std::function<void()> endProgram;
};

// The game's one window: it owns the game state and every control, and its
// handlers are the only code that touches widgets.
class frmpuzzle : public QWidget {
    Q_OBJECT

public:
    // Services left empty are the real ones.
    explicit frmpuzzle(PlatformServices services = {}, QWidget* parent = nullptr);
    ~frmpuzzle() override;

    const GameState& gameState() const { return state_; }

    // Decodes and measures a picture file and, when it is large enough,
    // makes it the source picture; otherwise says why. Returns whether the
    // picture was taken.
    bool loadPicture(const QString& path);

    // Loads a picture named from outside the dialog (dropped on the window or
    // given on the command line) exactly as Load Picture would.
    void openPicture(const QString& path);

    // Handlers, bound to their controls' events by name; some also serve as
    // procedures for other handlers.
    void Form_Load();
    void Form_KeyDown(int& KeyCode, Qt::KeyboardModifiers Shift);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void CmdUp_Click();
    void CmdDown_Click();
    void CmdLeft_Click();
    void CmdRight_Click();
    void NoX_Click();
    void NoX_Change();
    void Timer1_Timer();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createControls();
    void bindEvents();
    void stackAndOrderControls();
    void nameForScreenReaders();
    void matchScreen();
    void describeBoard();

    template <typename Control> Control* place(const char* name);

    void slideTile(Direction direction);
    void Change();

    // The board under the mouse, the slides of moved tiles and its menu.
    void createBoardMenu();
    void boardMousePress(const QMouseEvent& event);
    void boardMouseRelease(const QMouseEvent& event);
    void showWhichTilesMove(QPoint at);
    std::optional<LineMove> lineMoveAt(QPoint at) const;
    void playLine(LineMove line);
    void startSlides();
    void endSlides();
    void repaintBoard();

    // Hint and Solve, from the solver running beside the window.
    enum class SolverUse { Hint, Solve };
    void createSolverActions();
    void offerSolverActions();
    void askSolver(SolverUse use);
    void showHint(Cell tile);
    void endHint();
    void playSolutionStep();
    void stopSolving();
    void CheckWIn();
    void paintingPass(PassMode mode);
    void setRunning(bool running);
    QString clockCaption() const;
    void togglePause();

    GameState state_;
    PlatformServices services_;
    CommonDialog cdq; // the open-file dialog

    // The controls, named as the handlers know them.
    QGroupBox* Frame5 = nullptr;      // "Last Key"
    AutoSizeLabel* Lastkey = nullptr; // name of the last arrow key
    QGroupBox* Frame4 = nullptr;      // the About panel
    QPushButton* Command6 = nullptr;  // closes the About panel
    QLabel* Label5 = nullptr;         // keyboard help
    QLabel* Label4 = nullptr;         // credit and help
    QPushButton* Command5 = nullptr;  // About
    QPushButton* Command4 = nullptr;  // Exit
    QGroupBox* Frame3 = nullptr;      // holds the size selector
    DropDownList* NoX = nullptr;      // the size selector
    QLabel* Label3 = nullptr;         // its caption
    QPushButton* Command3 = nullptr;  // Pause / Resume
    QGroupBox* Frame2 = nullptr;      // the read-outs
    AutoSizeLabel* Tries = nullptr;   // moves made
    AutoSizeLabel* Label1 = nullptr;  // "Tries made:"
    AutoSizeLabel* Timet = nullptr;   // time taken
    AutoSizeLabel* Label2 = nullptr;  // "Time taken :"
    PictureBox* Check = nullptr;      // hidden: measures a picture being loaded
    PictureBox* p = nullptr;          // the source picture
    QPushButton* Command2 = nullptr;  // Load Picture
    QGroupBox* Frame1 = nullptr;      // the arrow pad
    QPushButton* CmdDown = nullptr;
    QPushButton* CmdLeft = nullptr;
    QPushButton* CmdRight = nullptr;
    QPushButton* CmdUp = nullptr;
    QTimer* Timer1 = nullptr;        // the game clock
    PictureBox* fs = nullptr;        // hidden: holds the filler picture
    PictureBox* s = nullptr;         // the board
    QPushButton* Command1 = nullptr; // Start

    // About paused the game it found running, and its Exit resumes it.
    bool aboutPausedGame_ = false;

    BoardLook look_;
    bool usesDefaultPicture_ = true; // p holds the picture the game comes with
    QMenu* boardMenu_ = nullptr;
    QAction* tileNumbers_ = nullptr;
    std::optional<QPoint> pressedAt_; // on a tile that would move
    // Tiles gliding into the places the last move committed them to.
    std::vector<TileSlide> slides_;
    QVariantAnimation* slideClock_ = nullptr;
    bool playingLine_ = false; // a line of tiles glides together

    SolverRunner* solver_ = nullptr;
    QAction* hint_ = nullptr;
    QAction* solve_ = nullptr;
    QTimer* solverReadiness_ = nullptr;
    QTimer* hintShown_ = nullptr;
    QTimer* solveStep_ = nullptr;
    std::optional<QRect> hintCell_;  // outlined: the tile to move next
    std::deque<Direction> solution_; // the moves Solve has still to play
    bool playingSolution_ = false;
    bool centred_ = false;
};

} // namespace tessarine
