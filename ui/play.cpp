// Playing a game: the deal, the moves with their commit, the win, the arrow
// keys and the clock.
#include "frmpuzzle.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

#include "auto_size_label.h"
#include "clock_text.h"
#include "painting_pass.h"
#include "picture_box.h"
#include "twips.h"

namespace tessarine {

void frmpuzzle::Command1_Click()
{
    dealNewGame(state_, *services_.random);
    paintingPass(PassMode::LayOut);
    state_.triesMade = 0;
    state_.elapsed = 0;
    aboutPausedGame_ = false;
    // A new game runs, so the button offers to pause it.
    Command3->setText(QStringLiteral("&Pause"));
    setRunning(true);
    Command3->setEnabled(true);
    s->setFocus();
}

void frmpuzzle::paintingPass(PassMode mode)
{
    const BoardPictures pictures{p->view(), fs->picture()};
    const QSize boxTwips(p->twipsWidth(), p->twipsHeight());
    s->drawOnSurface([&](QPainter& painter) {
        tessarine::paintingPass(state_, mode, painter, pictures, boxTwips);
    });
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
    if (slide(state_, direction))
        Change();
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
        services_.messageBox->show(
            QStringLiteral("You have won the Game.....\r\n\r\nKeep Smiling .... :-)"));
        setRunning(false);
        Command3->setEnabled(false);
    }
    s->setFocus();
}

void frmpuzzle::Form_KeyDown(Integer& KeyCode, [[maybe_unused]] Integer Shift)
{
    if (!Timer1->isActive())
        return;
    struct ArrowKey {
        Integer code;
        void (frmpuzzle::*move)();
        const char* name;
    };
    static constexpr ArrowKey kArrowKeys[] = {
        {39, &frmpuzzle::CmdRight_Click, "Right"},
        {37, &frmpuzzle::CmdLeft_Click, "Left"},
        {38, &frmpuzzle::CmdUp_Click, "Up"},
        {40, &frmpuzzle::CmdDown_Click, "Down"},
    };
    for (const ArrowKey& key : kArrowKeys) {
        if (KeyCode == key.code) {
            (this->*key.move)();
            Lastkey->setCaption(QString::fromLatin1(key.name));
            return;
        }
    }
}

void frmpuzzle::Timer1_Timer()
{
    state_.elapsed = incremented(state_.elapsed);
    Timet->setCaption(QString::fromStdString(CalTime(state_.elapsed)) + QStringLiteral(" Minutes"));
}

} // namespace tessarine
