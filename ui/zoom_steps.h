#pragma once

#include <QByteArray>
#include <QMargins>
#include <QRect>
#include <QSize>

#include <optional>
#include <string_view>

namespace tessarine {

// The window's zoom, in percent: 100 is the window as the screen's own
// density draws it; each step adds a quarter.
inline constexpr int kNormalZoom = 100;
inline constexpr int kZoomStep = 25;
// Beyond any screen's room, and a bound on what a file or the command line
// can ask for.
inline constexpr int kMostZoom = 1000;

// A zoom as written: a whole number of percent from 100 to 1000 in steps of
// 25, with an optional "%" and the spaces and line end a file may hold.
std::optional<int> readZoom(std::string_view text);
// As the zoom file holds it: "150\n".
QByteArray zoomText(int percent);

// The largest zoom step whose window, frame included, fits the room; 100 at
// the least, fitting or not. `client` is the inside of the window at 100 %,
// and `frame` the frame around it, both in the screen's own pixels.
int largestZoomThatFits(QSizeF client, QMargins frame, QSize room);

// Where a frame of a new size goes: its centre where the old frame's was,
// moved the least that keeps it inside the room; a frame larger than the
// room keeps its top-left corner in the room's.
QRect keepingCentre(const QRect& old, QSize size, const QRect& room);

} // namespace tessarine
