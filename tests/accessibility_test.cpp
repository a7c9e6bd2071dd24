// What a screen reader is told, through Qt's accessibility interface.
#include <QAccessible>
#include <QMenu>

#include "tests/support/window_fixture.h"

using namespace tessarine;
using namespace tessarine::test;

namespace {

QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

class ScreenReader : public WindowTest {
protected:
    QString boardSays() const
    {
        return accessible(control<QWidget>("s"))->text(QAccessible::Description);
    }
};

TEST_F(ScreenReader, EveryControlHasAName)
{
    const QList<QWidget*> controls =
        window_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QList<QWidget*> all = controls;
    for (QWidget* control : controls)
        all += control->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    int named = 0;
    for (QWidget* control : all) {
        if (control->objectName().isEmpty() || qobject_cast<QMenu*>(control))
            continue; // Qt's own parts of a control, and the board's menu
        SCOPED_TRACE(control->objectName().toStdString());
        QAccessibleInterface* reader = accessible(control);
        ASSERT_NE(reader, nullptr);
        EXPECT_FALSE(reader->text(QAccessible::Name).trimmed().isEmpty());
        ++named;
    }
    EXPECT_EQ(named, 26);

    struct Expected {
        const char* control;
        const char* name;
    };
    for (const Expected& row :
         {Expected{"p", "Source picture"}, Expected{"s", "Board"}, Expected{"CmdUp", "Move up"},
          Expected{"CmdLeft", "Move left"}, Expected{"Command1", "Start"},
          Expected{"NoX", "Number of divisions to be made on picture"}})
        EXPECT_EQ(accessible(control<QWidget>(row.control))->text(QAccessible::Name), row.name);
}

TEST_F(ScreenReader, ReadOutsAreReadAsTheirLabelsWithTheirValues)
{
    start(oneMoveFromSolved(4));
    click("CmdRight");
    wait(1000);
    press(Qt::Key_Left);
    struct Row {
        const char* readout;
        const char* name;
        const char* value;
    };
    for (const Row& row :
         {Row{"Tries", "Tries made", "2"}, Row{"Timet", "Time taken", "0:1 Minutes"},
          Row{"Lastkey", "Last key", "Left"}}) {
        SCOPED_TRACE(row.readout);
        QAccessibleInterface* reader = accessible(control<QWidget>(row.readout));
        EXPECT_EQ(reader->text(QAccessible::Name), row.name);
        EXPECT_EQ(reader->text(QAccessible::Value), row.value);
        // As text too, which is how AT-SPI hands a label to a screen reader.
        QAccessibleTextInterface* text = reader->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(0, text->characterCount()), row.value);
    }
}

TEST_F(ScreenReader, TheBoardSaysWhereTheBlankIsAndHowManyTilesAreHome)
{
    EXPECT_EQ(boardSays(), "No game dealt yet");
    start(oneMoveFromSolved(4)); // blank at column 4, row 3
    EXPECT_EQ(boardSays(), "Blank at row 3, column 4; 14 of 15 tiles home");
    click("CmdRight");
    EXPECT_EQ(boardSays(), "Blank at row 3, column 3; 13 of 15 tiles home");
    click("CmdLeft");
    click("CmdUp");
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(boardSays(), "Solved: all 15 tiles home, the picture is whole");
}

} // namespace
