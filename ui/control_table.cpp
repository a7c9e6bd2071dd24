#include "ui/control_table.h"

#include <QtGlobal>

#include <array>

#include "render/twips.h"

namespace tessarine {

namespace {

#define TEXT(text) QT_TRANSLATE_NOOP("GameWindow", text)

using enum Control;
using enum ControlKind;

// clang-format off
constexpr std::array<ControlRow, kControlCount> kRows{{
    // job          object name  kind           container     twips: left, top, width, height  tab
    {LastKeyFrame,  "Frame5",    Frame,         {},           {2640, 6360, 2535, 495},    26,
     TEXT("Last Key"), nullptr},
    {LastKey,       "Lastkey",   FittedLabel,   LastKeyFrame, {240, 240, 1890, 195},      27,
     "  ", TEXT("Last key")},
    {AboutPanel,    "Frame4",    Frame,         {},           {1680, 480, 5055, 2655},    22,
     TEXT("About: Vantrell - Tessarine"), nullptr},
    {CloseAbout,    "Command6",  Button,        AboutPanel,   {3960, 2280, 975, 255},     25,
     TEXT("Exit"), TEXT("Exit About")},
    {KeyHelp,       "Label5",    WrappingLabel, AboutPanel,   {120, 960, 4335, 495},      24,
     TEXT("To move left press the 'Left Arrow Key', to move right press the 'Right Arrow Key', "
          "and so on."), nullptr},
    // The run of spaces fills the first line, so that the credit stands alone
    // there and the help begins on the second.
    {Credit,        "Label4",    WrappingLabel, AboutPanel,   {120, 360, 4815, 615},      23,
     TEXT("Programmer: Kestrovin"
          "                                   "
          "                                   "
          "To move pieces with out clicking arrows on bottom left hand corner, use the arrow "
          "keys."), nullptr},
    {About,         "Command5",  Button,        {},           {5520, 6480, 2295, 375},    21,
     TEXT("&About"), nullptr},
    {Exit,          "Command4",  Button,        {},           {5520, 5880, 2265, 525},    20,
     TEXT("&Exit"), nullptr},
    {SizeFrame,     "Frame3",    Frame,         {},           {2640, 5160, 2535, 1125},   17,
     "", TEXT("Board size")},
    {SizeList,      "NoX",       DropDown,      SizeFrame,    {90, 720, 2385, 315},       18,
     "", TEXT("Number of divisions to be made on picture")},
    {SizeCaption,   "Label3",    WrappingLabel, SizeFrame,    {120, 240, 2355, 555},      19,
     TEXT("Number of divisions to be made on picture:"), nullptr},
    {Pause,         "Command3",  Button,        {},           {5520, 5280, 2265, 525},    16,
     TEXT("&Pause"), nullptr},
    {CountsFrame,   "Frame2",    Frame,         {},           {2640, 4080, 2535, 1035},   11,
     "", TEXT("Tries and time")},
    {Tries,         "Tries",     FittedLabel,   CountsFrame,  {1260, 270, 90, 195},       15,
     "  ", TEXT("Tries made")},
    {TriesCaption,  "Label1",    FittedLabel,   CountsFrame,  {180, 270, 825, 195},       14,
     TEXT("Tries made:"), nullptr},
    {Time,          "Timet",     FittedLabel,   CountsFrame,  {1260, 600, 180, 195},      13,
     "    ", TEXT("Time taken")},
    {TimeCaption,   "Label2",    FittedLabel,   CountsFrame,  {180, 600, 885, 195},       12,
     TEXT("Time taken :"), nullptr},
    {Source,        "p",         PictureBox,    {},           {0, 0, 4000, 4000},         9,
     "", TEXT("Source picture")},
    {LoadPicture,   "Command2",  Button,        {},           {5520, 4080, 2265, 525},    8,
     TEXT("&Load Picture"), nullptr},
    {ArrowPad,      "Frame1",    Frame,         {},           {60, 4080, 2535, 2805},     3,
     "", TEXT("Arrow pad")},
    {Down,          "CmdDown",   ArrowButton,   ArrowPad,     {900, 1980, 705, 705},      7,
     "down", TEXT("Move down")},
    {Left,          "CmdLeft",   ArrowButton,   ArrowPad,     {120, 1110, 705, 705},      6,
     "left", TEXT("Move left")},
    {Right,         "CmdRight",  ArrowButton,   ArrowPad,     {1710, 1110, 705, 705},     5,
     "right", TEXT("Move right")},
    {Up,            "CmdUp",     ArrowButton,   ArrowPad,     {900, 300, 705, 705},       4,
     "up", TEXT("Move up")},
    {Board,         "s",         BoardView,     {},           {4140, 0, 4000, 4000},      1,
     "", TEXT("Board")},
    {Start,         "Command1",  Button,        {},           {5520, 4680, 2265, 525},    0,
     TEXT("&Start"), nullptr},
}};
// clang-format on

#undef TEXT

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
