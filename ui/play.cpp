// Playing a game: the deal, the moves with their commit, the win, the arrow
// keys and the clock.
#include "ui/frmpuzzle.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

#include "ui/auto_size_label.h"
#include "render/board_geometry.h"
#include "engine/clock_text.h"
#include "render/painting_pass.h"
#include "ui/picture_box.h"
#include "render/twips.h"

namespace tessarine {

void frmpuzzle::Command1_Click()
{
    stopSolving();
    endSlides();
    look_.finished = false;
    dealNewGame(state_, *services_.random);
    paintingPass(PassMode::LayOut);
    state_.triesMade = 0;
    state_.elapsed = 0;
    // A fresh game shows fresh numbers at once, not the last game's.
    Tries->setCaption(QString::number(state_.triesMade));
    Timet->setCaption(clockCaption());
    aboutPausedGame_ = false;
    // A new game runs, so the button offers to pause it.
    Command3->setText(QStringLiteral("&Pause"));
    // Its first second is a whole one, not what is left of the last game's.
    Timer1->stop();
    setRunning(true);
    Command3->setEnabled(true);
    s->setFocus();
}

// Brings the two forms of the board into line, then paints it from them.
void frmpuzzle::paintingPass(PassMode mode)
{
    syncForms(state_, mode);
    repaintBoard();
}

void frmpuzzle::CmdUp_Click()
{
    slideTile(Direction::Up);
}
void frmpuzzle::CmdDown_Click()
{
    slideTile(Direction::Down);
}
void frmpuzzle::CmdLeft_Click()
{
    slideTile(Direction::Left);
}
void frmpuzzle::CmdRight_Click()
{
    slideTile(Direction::Right);
}

void frmpuzzle::slideTile(Direction direction)
{
    const Cell blank{state_.blankX, state_.blankY};
    if (!slide(state_, direction))
        return;
    // The player's own move makes any answer of the solver stale.
    if (!playingSolution_)
        stopSolving();
    // A new move ends the last one's slide at once, unless both belong to
    // one line of tiles, which glides together.
    if (!playingLine_)
        endSlides();
    const Cell from{state_.blankX, state_.blankY};
    slides_.push_back({cellRect(from, state_.divisions, p->twipsSize()),
                       cellRect(blank, state_.divisions, p->twipsSize())});
    Change();
    if (!playingLine_)
        startSlides();
}

// Commits a move: counts it, repaints the whole board and checks for a win.
void frmpuzzle::Change()
{
    state_.triesMade = incremented(state_.triesMade);
    s->cls();
    paintingPass(PassMode::Refresh);
    Tries->setCaption(QString::number(state_.triesMade));
    CheckWIn();
}

void frmpuzzle::CheckWIn()
{
    if (isSolved(state_)) {
        // The game ends with the winning move: reading the message costs no
        // time, and the board is at rest under it.
        setRunning(false);
        Command3->setEnabled(false);
        endSlides();
        services_.messageBox->show(
            QStringLiteral("You have won the Game.....\r\n\r\nKeep Smiling .... :-)"));
        // The blank takes its own tile: the picture stands whole until the
        // next game.
        look_.finished = true;
        repaintBoard();
    }
    s->setFocus();
}

void frmpuzzle::Form_KeyDown(int& KeyCode, [[maybe_unused]] Qt::KeyboardModifiers Shift)
{
    if (!Timer1->isActive())
        return;
    struct ArrowKey {
        Qt::Key key;
        void (frmpuzzle::*move)();
        const char* name;
    };
    static constexpr ArrowKey kArrowKeys[] = {
        {Qt::Key_Right, &frmpuzzle::CmdRight_Click, "Right"},
        {Qt::Key_Left, &frmpuzzle::CmdLeft_Click, "Left"},
        {Qt::Key_Up, &frmpuzzle::CmdUp_Click, "Up"},
        {Qt::Key_Down, &frmpuzzle::CmdDown_Click, "Down"},
    };
    for (const ArrowKey& key : kArrowKeys) {
        if (KeyCode == key.key) {
            (this->*key.move)();
            Lastkey->setCaption(QString::fromLatin1(key.name));
            // While the game runs an arrow is a move and nothing else: the
            // control with the focus (the size list, say) never sees it.
            KeyCode = 0;
            return;
        }
    }
}

QString frmpuzzle::clockCaption() const
{
    return QString::fromStdString(CalTime(state_.elapsed)) + QStringLiteral(" Minutes");
}

void frmpuzzle::Timer1_Timer()
{
    state_.elapsed = incremented(state_.elapsed);
    Timet->setCaption(clockCaption());
}

} // namespace tessarine
