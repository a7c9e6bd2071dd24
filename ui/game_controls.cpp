// The size selector, Pause and Resume, the About panel and Exit.
#include "ui/frmpuzzle.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

#include "ui/drop_down_list.h"
#include "ui/picture_box.h"

namespace tessarine {

namespace {
const QString kPause = QStringLiteral("&Pause");
const QString kResume = QStringLiteral("&Resume");
} // namespace

void frmpuzzle::Form_Load()
{
    for (int size = 3; size <= 7; ++size)
        NoX->addItem(QString::number(size), size);
    NoX->setCurrentIndex(-1);
    state_.divisions = 4;
}

void frmpuzzle::NoX_Click()
{
    const QVariant size = NoX->currentData();
    if (!size.isValid())
        return;
    state_.divisions = static_cast<Integer>(size.toInt());
    Command1_Click();
}

void frmpuzzle::NoX_Change()
{
    NoX_Click();
}

// The clock and the arrow pad, and with the clock the arrow keys, are always
// switched together.
void frmpuzzle::setRunning(bool running)
{
    Frame1->setEnabled(running);
    if (running && !Timer1->isActive())
        Timer1->start();
    else if (!running)
        Timer1->stop();
}

void frmpuzzle::Command3_Click()
{
    aboutPausedGame_ = false;
    togglePause();
}

// Pauses or resumes by the button's caption alone.
void frmpuzzle::togglePause()
{
    const bool pausing = Command3->text() == kPause;
    if (pausing) {
        stopSolving();
        endSlides();
    }
    setRunning(!pausing);
    Command3->setText(pausing ? kResume : kPause);
    s->setFocus();
}

void frmpuzzle::Command4_Click()
{
    services_.endProgram();
}

// The panel pauses a game it finds running and resumes that game when it
// closes; a game it finds stopped it leaves stopped.
void frmpuzzle::Command5_Click()
{
    Frame4->show();
    if (Timer1->isActive()) {
        togglePause();
        aboutPausedGame_ = true;
    }
    s->setFocus();
}

void frmpuzzle::Command6_Click()
{
    Frame4->hide();
    if (aboutPausedGame_) {
        aboutPausedGame_ = false;
        togglePause();
    }
    s->setFocus();
}

} // namespace tessarine
