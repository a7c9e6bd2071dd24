#include "ui/control_table.h"

#include <QtGlobal>

#include <array>

#include "render/twips.h"

namespace tessarine {

namespace {

using enum Control;
using enum ControlKind;

// The captions are the window's (tr() in the window looks them up); each
// has a note for its translators with the room it has at 100 % in the
// window's font, 11 px DejaVu Sans.

// clang-format off
constexpr std::array<ControlRow, kControlCount> kRows{{
    // job          object name  kind           container     twips: left, top, width, height  tab
    {LastKeyFrame,  "Frame5",    Frame,         {},           {2640, 6360, 2535, 495},    26,
     //: Caption in the top edge of a frame 169 px wide: at most 145 px.
     QT_TRANSLATE_NOOP("tessarine::GameWindow", "Last Key"), nullptr},
    {LastKey,       "Lastkey",   FittedLabel,   LastKeyFrame, {240, 240, 1890, 195},      27,
     "  ",
     //: Not shown: what a screen reader calls the name of the last arrow key.
     QT_TRANSLATE_NOOP("tessarine::GameWindow", "Last key")},
    {AboutPanel,    "Frame4",    Frame,         {},           {1680, 480, 5055, 2655},    22,
     //: Caption of the About panel, a frame 337 px wide: at most 313 px.
     QT_TRANSLATE_NOOP("tessarine::GameWindow", "About: Vantrell - Tessarine"), nullptr},
    {CloseAbout,    "Command6",  Button,        AboutPanel,   {3960, 2280, 975, 255},     25,
     //: Closes the About panel. A button of 65 x 17 px: about 59 px; no access key.
     QT_TRANSLATE_NOOP("tessarine::GameWindow", "Exit"),
     //: Not shown: what a screen reader calls the button that closes the About panel.
     QT_TRANSLATE_NOOP("tessarine::GameWindow", "Exit About")},
    {KeyHelp,       "Label5",    WrappingLabel, AboutPanel,   {120, 960, 4335, 495},      24,
     //: On the About panel: two lines of 289 px.
     QT_TRANSLATE_NOOP("tessarine::GameWindow",
                       "To move left press the 'Left Arrow Key', to move right press the "
                       "'Right Arrow Key', and so on."), nullptr},
    // The run of spaces fills the first line, so that the credit stands alone
    // there and the help begins on the second.
    {Credit,        "Label4",    WrappingLabel, AboutPanel,   {120, 360, 4815, 615},      23,
     //: On the About panel: three lines of 321 px. The credit stands alone on
     //: the first line (the spaces push the rest onto the next; a line break
     //: \n does the same), the help takes the other two.
     QT_TRANSLATE_NOOP("tessarine::GameWindow",
                       "Programmer: Kestrovin"
                       "                                   "
                       "                                   "
                       "To move pieces with out clicking arrows on bottom left hand corner, use "
                       "the arrow keys."), nullptr},
    {About,         "Command5",  Button,        {},           {5520, 6480, 2295, 375},    21,
     //: A button of 153 x 25 px: at most about 145 px.
     QT_TRANSLATE_NOOP("tessarine::GameWindow", "&About"), nullptr},
    {Exit,          "Command4",  Button,        {},           {5520, 5880, 2265, 525},    20,
     //: Ends the game. A button of 151 x 35 px: at most about 143 px.
     QT_TRANSLATE_NOOP("tessarine::GameWindow", "&Exit"), nullptr},
    {SizeFrame,     "Frame3",    Frame,         {},           {2640, 5160, 2535, 1125},   17,
     "",
     //: Not shown: what a screen reader calls the frame of the size list.
     QT_TRANSLATE_NOOP("tessarine::GameWindow", "Board size")},
    {SizeList,      "NoX",       DropDown,      SizeFrame,    {90, 720, 2385, 315},       18,
     "",
     //: Not shown: what a screen reader calls the list of sizes, 3 to 7.
     QT_TRANSLATE_NOOP("tessarine::GameWindow", "Number of divisions to be made on picture")},
    {SizeCaption,   "Label3",    WrappingLabel, SizeFrame,    {120, 240, 2355, 555},      19,
     //: Above the list of board sizes (3 to 7 tiles a side): two lines of 157 px.
     QT_TRANSLATE_NOOP("tessarine::GameWindow", "Number of divisions to be made on picture:"),
     nullptr},
    {Pause,         "Command3",  Button,        {},           {5520, 5280, 2265, 525},    16,
     //: A button of 151 x 35 px: at most about 143 px.
     QT_TRANSLATE_NOOP("tessarine::GameWindow", "&Pause"), nullptr},
    {CountsFrame,   "Frame2",    Frame,         {},           {2640, 4080, 2535, 1035},   11,
     "",
     //: Not shown: what a screen reader calls the frame of the count and the clock.
     QT_TRANSLATE_NOOP("tessarine::GameWindow", "Tries and time")},
    {Tries,         "Tries",     FittedLabel,   CountsFrame,  {1260, 270, 90, 195},       15,
     "  ",
     //: Not shown: what a screen reader calls the count of moves.
     QT_TRANSLATE_NOOP("tessarine::GameWindow", "Tries made")},
    {TriesCaption,  "Label1",    FittedLabel,   CountsFrame,  {180, 270, 825, 195},       14,
     //: The count of moves so far follows 72 px from its start: at most 68 px.
     QT_TRANSLATE_NOOP("tessarine::GameWindow", "Tries made:"), nullptr},
    {Time,          "Timet",     FittedLabel,   CountsFrame,  {1260, 600, 180, 195},      13,
     "    ",
     //: Not shown: what a screen reader calls the clock.
     QT_TRANSLATE_NOOP("tessarine::GameWindow", "Time taken")},
    {TimeCaption,   "Label2",    FittedLabel,   CountsFrame,  {180, 600, 885, 195},       12,
     //: The clock follows 72 px from its start: at most 68 px.
     QT_TRANSLATE_NOOP("tessarine::GameWindow", "Time taken :"), nullptr},
    {Source,        "p",         PictureBox,    {},           {0, 0, 4000, 4000},         9,
     "",
     //: Not shown: what a screen reader calls the picture the tiles come from.
     QT_TRANSLATE_NOOP("tessarine::GameWindow", "Source picture")},
    {LoadPicture,   "Command2",  Button,        {},           {5520, 4080, 2265, 525},    8,
     //: A button of 151 x 35 px: at most about 143 px.
     QT_TRANSLATE_NOOP("tessarine::GameWindow", "&Load Picture"), nullptr},
    {ArrowPad,      "Frame1",    Frame,         {},           {60, 4080, 2535, 2805},     3,
     "",
     //: Not shown: what a screen reader calls the four arrow buttons together.
     QT_TRANSLATE_NOOP("tessarine::GameWindow", "Arrow pad")},
    {Down,          "CmdDown",   ArrowButton,   ArrowPad,     {900, 1980, 705, 705},      7,
     "down",
     //: Not shown: what a screen reader calls the arrow button.
     QT_TRANSLATE_NOOP("tessarine::GameWindow", "Move down")},
    {Left,          "CmdLeft",   ArrowButton,   ArrowPad,     {120, 1110, 705, 705},      6,
     "left",
     //: Not shown: what a screen reader calls the arrow button.
     QT_TRANSLATE_NOOP("tessarine::GameWindow", "Move left")},
    {Right,         "CmdRight",  ArrowButton,   ArrowPad,     {1710, 1110, 705, 705},     5,
     "right",
     //: Not shown: what a screen reader calls the arrow button.
     QT_TRANSLATE_NOOP("tessarine::GameWindow", "Move right")},
    {Up,            "CmdUp",     ArrowButton,   ArrowPad,     {900, 300, 705, 705},       4,
     "up",
     //: Not shown: what a screen reader calls the arrow button.
     QT_TRANSLATE_NOOP("tessarine::GameWindow", "Move up")},
    {Board,         "s",         BoardView,     {},           {4140, 0, 4000, 4000},      1,
     "",
     //: Not shown: what a screen reader calls the board of tiles.
     QT_TRANSLATE_NOOP("tessarine::GameWindow", "Board")},
    {Start,         "Command1",  Button,        {},           {5520, 4680, 2265, 525},    0,
     //: Deals a new game. A button of 151 x 35 px: at most about 143 px.
     QT_TRANSLATE_NOOP("tessarine::GameWindow", "&Start"), nullptr},
}};
// clang-format on

} // namespace

std::span<const ControlRow> controlRows()
{
    return kRows;
}

const ControlRow& controlRow(Control control)
{
    for (const ControlRow& row : kRows) {
        if (row.control == control)
            return row;
    }
    Q_UNREACHABLE();
}

QRect toPixels(const QRect& twips)
{
    return {twipsToPixels(twips.x()), twipsToPixels(twips.y()), twipsToPixels(twips.width()),
            twipsToPixels(twips.height())};
}

} // namespace tessarine
