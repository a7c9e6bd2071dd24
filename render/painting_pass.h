#pragma once

class QPainter;
class QPixmap;
class QSize;

namespace tessarine {

struct GameState;

// What the board is painted from.
struct BoardPictures {
    // The source picture as its box shows it: box-sized, background beyond the picture.
    const QPixmap& source;
    const QPixmap& filler; // the blank tile's picture
};

// What the board shows beyond its tiles.
struct BoardLook {
    bool tileNumbers = false; // each tile's number, counted in reading order, in its corner
    bool finished = false;    // the blank cell shows its own tile: the picture is whole
};

// The number a tile shows with tile numbers on: its home counted as players
// count, across the top row and then the next, as tessarine-solve writes a
// board. (The game itself numbers tiles down the columns.)
int shownTileNumber(int tile, int n);

// Paints every cell of a dealt board: each tile from its own part of the
// source, the blank cell grey all over. boxTwips is the size of the source
// box, which the board shares.
void paintBoard(QPainter& painter, const GameState& state, const BoardPictures& pictures,
                QSize boxTwips, BoardLook look = {});

} // namespace tessarine
