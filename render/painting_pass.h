#pragma once

#include "board.h"

class QPainter;
class QPixmap;
class QSize;

namespace tessarine {

struct GameState;

// What the board is painted from.
struct BoardPictures {
    const QPixmap&
        source; // the source picture as its box shows it: box-sized, background beyond the picture
    const QPixmap& filler; // the blank tile's picture
};

// Paints every cell of the board from mat: each tile from its part of the
// source, the blank cell grey all over. boxTwips is the size of the source
// box, which the board shares.
void paintBoard(QPainter& painter, const GameState& state, const BoardPictures& pictures,
                QSize boxTwips);

// One painting pass: brings the two forms of the board into line for the
// mode, then paints the whole board.
void paintingPass(GameState& state, PassMode mode, QPainter& painter, const BoardPictures& pictures,
                  QSize boxTwips);

} // namespace tessarine
