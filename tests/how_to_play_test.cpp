// Help a first-time player finds: F1 and the board's menu open How to Play,
// which names every key the window takes and every item of the menu, as the
// README's table of keys does; H asks for a hint; the controls explain
// themselves on a hover.
#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <QSet>
#include <QToolTip>

#include "tests/support/window_fixture.h"
#include "ui/board_menu.h"
#include "ui/how_to_play.h"
#include "ui/solver_controller.h"

using namespace tessarine;
using namespace tessarine::test;

namespace {

// The first cell of each row of the README's table of keys.
QStringList readmeKeyCells()
{
    QFile readme(QStringLiteral(TESSARINE_README));
    EXPECT_TRUE(readme.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype at = text.indexOf(QStringLiteral("### The keyboard"));
    EXPECT_GE(at, 0);
    QStringList cells;
    bool inTable = false;
    // mid(1) drops the heading's own line. Lines between the heading and the table are passed
    // over, and the first line after the table that has no leading bar ends the walk, so a later
    // table is not read.
    for (const QString& line : text.mid(at).split(QLatin1Char('\n')).mid(1)) {
        if (!line.startsWith(QLatin1Char('|'))) {
            if (inTable)
                break;
            continue;
        }
        inTable = true;
        // A row opens with the bar, so field 0 is the empty text before it and field 1 is the key:
        // "| F1 | Help |" gives "F1" once trimmed.
        const QString cell = line.section(QLatin1Char('|'), 1, 1).trimmed();
        // Drops the two rows that hold no key: the column titles and the dashes under them.
        if (cell != QLatin1String("Key") && !cell.startsWith(QLatin1String("---")))
            cells << cell;
    }
    return cells;
}

class HowToPlay : public WindowTest {
protected:
    BoardMenu* menu() const { return window_->findChild<BoardMenu*>(); }
    // Null until the help is first opened; after that a closed window is still found, since
    // findChild does not ask whether a widget is visible.
    HowToPlayWindow* help() const { return window_->findChild<HowToPlayWindow*>(); }

    // Every key a shortcut, a button's access key or the key preview takes,
    // in Qt's portable form.
    QSet<QString> keysTheWindowTakes()
    {
        QSet<QString> keys;
        // A text without an access key gives an empty sequence, which would otherwise enter the
        // set as an empty string.
        const auto add = [&](const QKeySequence& key) {
            if (!key.isEmpty())
                keys << key.toString(QKeySequence::PortableText);
        };
        for (const QAction* action : window_->findChildren<QAction*>()) {
            for (const QKeySequence& key : action->shortcuts())
                add(key);
        }
        // Run twice below, because a button's access key follows its caption and a caption can
        // change with the phase. The set takes a repeated key once.
        const auto addAccessKeys = [&] {
            for (const QAbstractButton* button : window_->findChildren<QAbstractButton*>())
                add(QKeySequence::mnemonic(button->text()));
        };
        addAccessKeys();
        start(oneMoveFromSolved(3));
        click("Command3"); // Pause becomes Resume
        addAccessKeys();
        // These keys belong to no action or button that the walks above could find, so they are
        // listed by hand and have to follow the window's own key handling.
        for (const char* previewed : {"Left", "Right", "Up", "Down", "H", "Shift+F10", "Menu"})
            keys << QString::fromLatin1(previewed);
        return keys;
    }
};

TEST_F(HowToPlay, F1OpensItBesideTheGameAndEscapeClosesIt)
{
    start(oneMoveFromSolved(4));
    press(Qt::Key_F1);
    ASSERT_NE(help(), nullptr);
    EXPECT_TRUE(help()->isVisible());
    EXPECT_FALSE(help()->isModal());
    EXPECT_EQ(phase(), Phase::Running) << "reading the help is no pause";
    EXPECT_TRUE(help()->plainText().contains("Keys"));

    // Sent to the help window itself, not to the game's window as press() does.
    QTest::keyClick(help(), Qt::Key_Escape);
    EXPECT_FALSE(help()->isVisible());
    press(Qt::Key_F1); // the same window again, not a second one
    EXPECT_TRUE(help()->isVisible());
    EXPECT_EQ(window_->findChildren<HowToPlayWindow*>().size(), 1);
}

TEST_F(HowToPlay, IsTheMenusLastItemAndShowsF1)
{
    const QList<QAction*> actions = menu()->actions();
    ASSERT_FALSE(actions.isEmpty());
    QAction* last = actions.back();
    EXPECT_EQ(last, menu()->howToPlay());
    EXPECT_EQ(last->text(), "Ho&w to Play");
    EXPECT_EQ(last->shortcut(), QKeySequence(Qt::Key_F1));
    last->trigger();
    ASSERT_NE(help(), nullptr);
    EXPECT_TRUE(help()->isVisible());
}

TEST_F(HowToPlay, NamesEveryKeyTheWindowTakesAndNoOther)
{
    QSet<QString> listed;
    for (const KeyRow& row : keyRows())
        listed.unite(QSet<QString>(row.keys.begin(), row.keys.end()));
    // Tab moves the focus, as in every window; the help says so too.
    listed.remove(QStringLiteral("Tab"));
    listed.remove(QStringLiteral("Shift+Tab"));
    // Equality of sets checks both ways: a key the window takes but the help omits fails, and so
    // does a key the help lists but nothing takes.
    EXPECT_EQ(keysTheWindowTakes(), listed);

    press(Qt::Key_F1);
    const QString text = help()->plainText();
    for (const KeyRow& row : keyRows())
        EXPECT_TRUE(text.contains(keysInWords(row.keys))) << keysInWords(row.keys).toStdString();
}

TEST_F(HowToPlay, TheReadmesTableOfKeysIsTheHelpsOwn)
{
    QStringList help;
    for (const KeyRow& row : keyRows())
        help << keysInWords(row.keys);
    // Lists are compared here, not sets, so the README must have the same rows in the same order
    // and the same wording.
    EXPECT_EQ(readmeKeyCells(), help);
}

TEST_F(HowToPlay, NamesEveryItemOfTheBoardsMenu)
{
    press(Qt::Key_F1);
    const QString text = help()->plainText();
    for (const QAction* action : menu()->actions()) {
        if (action->isSeparator())
            continue;
        QString name = action->text().remove(QLatin1Char('&'));
        // Cuts a closing bracketed part and an ellipsis, either of which may be absent: "Name
        // (detail)…" becomes "Name", and a plain "Name" stays whole.
        name.remove(QRegularExpression(QStringLiteral("( \\(.*\\))?\u2026?$")));
        EXPECT_TRUE(text.contains(name)) << name.toStdString();
    }
}

TEST_F(HowToPlay, HAsksForAHintWhileAGameRuns)
{
    start(oneMoveFromSolved(3));
    // The spy is set up before the key is pressed, so a hint that comes at once is counted too.
    QSignalSpy hints(&window_->solver(), &SolverController::hintFound);
    press(Qt::Key_H);
    ASSERT_TRUE(waitUntil([&] { return !hints.isEmpty(); }));
    // Up is the move that solves this board, so the hint must name the tile that Up would bring
    // into the blank.
    EXPECT_EQ(hints.takeFirst().at(0).value<Cell>(), partnerOf(state().blank, Direction::Up));
    EXPECT_EQ(state().tries, 0) << "a hint moves nothing";
}

TEST_F(HowToPlay, TheBoardThePictureAndPauseExplainThemselves)
{
    EXPECT_EQ(board()->toolTip(), "Right-click for Hint, Undo, Solve and more");
    EXPECT_TRUE(control<QWidget>("p")->toolTip().contains("picture the tiles are cut from"));
    EXPECT_TRUE(control<QWidget>("Command3")->toolTip().contains("hides the board"));
}

} // namespace
