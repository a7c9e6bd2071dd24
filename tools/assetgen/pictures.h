#pragma once

#include <QImage>

namespace tessarine::assetgen {

enum class Pointing { Up, Down, Left, Right };

// The default source picture, 340 × 509: a green island on a turquoise sea
// under a deep-blue sky with clouds, laid out so that the top-left 267-pixel
// square holds the sky, the island and the near sea.
QImage islandPicture();

// 87 × 90 of flat mid-grey.
QImage fillerPicture();

// A raised silver square with an engraved hollow triangle, drawn pixel by
// pixel for a size of 32 or 16 in VGA palette colours; only the corners are
// transparent.
QImage arrowIcon(Pointing pointing, int size);

// A yellow and black diamond with an arrow pointing right, drawn pixel by pixel
// for a size of 32 or 16 in VGA palette colours; transparent outside it.
QImage emblemIcon(int size);

// The same emblem, smoothly drawn in true colour at any size.
QImage emblemPicture(int size);

} // namespace tessarine::assetgen
