#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace tessarine {

// The pictures that travel inside the program (the default picture, the
// filler, the arrow pad's and the window's icons), read with the game's own
// readers: Qt's image plugins would cost start-up more than all else the
// window does. A missing one is a broken build, said loudly in every build
// type.

// The top-left square of an embedded picture, `side` pixels at most.
QPixmap embeddedPicture(const QString& name, int side);

// Both sizes of an icon, and both again at twice the density.
QIcon embeddedIcon(const QString& name);

// The default picture as the source box shows it: its top-left square, at
// twice the density wherever a logical pixel holds more than one of the
// screen's.
QPixmap defaultSourcePicture(int boxSide, qreal devicePixelRatio);

} // namespace tessarine
