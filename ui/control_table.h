#pragma once

#include <QRect>

#include <optional>
#include <span>
#include <string_view>

namespace tessarine {

// The window's own object name.
inline constexpr std::string_view kWindowObjectName = "frmpuzzle";

// The window's inside, which the controls fill.
inline constexpr QSize kClientTwips{8220, 6960};

// The window's controls, by their job.
enum class Control {
    LastKeyFrame,
    LastKey,
    AboutPanel,
    CloseAbout,
    KeyHelp,
    Credit,
    About,
    Exit,
    SizeFrame,
    SizeList,
    SizeCaption,
    Pause,
    CountsFrame,
    Tries,
    TriesCaption,
    Time,
    TimeCaption,
    Source,
    LoadPicture,
    ArrowPad,
    Down,
    Left,
    Right,
    Up,
    Board,
    Start,
};
inline constexpr int kControlCount = int(Control::Start) + 1;

enum class ControlKind {
    Frame,
    Button,
    ArrowButton,   // a picture and no caption
    FittedLabel,   // one line, as wide as its caption
    WrappingLabel, // its own size, the caption broken onto further lines
    DropDown,
    PictureBox,
    BoardView,
};

// How a control is made: its object name, by which tools and tests find it;
// its kind and container (the window itself when it has none); its place and
// outer size in twips; its tab index; its caption (an arrow button's
// picture), and the name a screen reader gives it where the caption does not
// say. The texts are translated where the window shows them.
struct ControlRow {
    Control control;
    std::string_view objectName;
    ControlKind kind;
    std::optional<Control> container;
    QRect twips;
    int tabIndex;
    const char* caption;
    const char* accessibleName;
};

// Every control in stacking order, topmost first; a frame's contents lie
// above the frame and come after it.
std::span<const ControlRow> controlRows();

const ControlRow& controlRow(Control control);

// The rectangle in logical pixels.
QRect toPixels(const QRect& twips);

} // namespace tessarine
