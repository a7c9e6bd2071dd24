#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board.h"
#include "engine/deal_number.h"
#include "engine/game_state.h"

namespace tessarine {

// How a game began. Only a fresh deal, played from its start, counts among
// the best results.
enum class GameOrigin { Fresh, Restarted, Opened, Numbered };

// A square of a picture, in the upright picture's own pixels.
struct PictureSquare {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t side = 1;

    friend bool operator==(const PictureSquare&, const PictureSquare&) = default;
};

// The picture a game is played with: the game's own, a file the player
// named (its path as the system spells it, any bytes), or a pasted one,
// which nothing can read again.
struct PictureNote {
    enum class Kind { Own, File, Pasted };
    Kind kind = Kind::Own;
    std::string path;     // for a file
    bool fitWhole = true; // scaled down whole, or at its natural size
    // The square the player chose to play; none for the one fitWhole gives.
    std::optional<PictureSquare> part;

    friend bool operator==(const PictureNote&, const PictureNote&) = default;
};

// A game as a value: everything needed to bring it back exactly, board,
// history, counts and picture. Its board now is the dealt board with the
// moves that can be taken back made on it.
struct GameRecord {
    GameState dealt; // as dealt: tries and elapsed 0
    std::optional<DealNumber> number;
    std::vector<Direction> done;   // the moves that can be taken back, first first
    std::vector<Direction> undone; // the moves taken back, the next to make again last
    std::int32_t tries = 0;
    std::int32_t elapsed = 0; // seconds
    GameOrigin origin = GameOrigin::Fresh;
    bool computerPlayed = false; // Solve made a move in it
    bool sizeChosen = false;     // the player picked its size from the list
    PictureNote picture;

    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

// A saved or kept game is at most this large.
inline constexpr std::size_t kLargestGameText = 1024 * 1024;

// The record as a short text a person can read; docs/saved-games.md says
// what each line holds.
std::string writeGameText(const GameRecord& record);

// Why a text or a record is not a sound game, for the caller to put in words.
enum class GameTextFault {
    None,
    TooLarge,        // over kLargestGameText
    NotAGame,        // not a game of this program at all
    Newer,           // written by a newer version of the format
    CutShort,        // ends before its last line
    Damaged,         // a line that cannot be read (faultAt: its number, from 1)
    MoveNotPossible, // a move that cannot be made (faultAt: its number, from 1)
    Unreachable,     // a board no sliding can reach: a tile twice, a tile missing, unsolvable
    AlreadyWon,      // every tile is home: nothing is left to play
    FewerTries,      // fewer tries than the moves it can take back
};

// A record whose moves were all made and checked: the one way a record
// reaches a board, whether it was read from a saved text, opened, brought
// back or taken back to.
struct ReplayedGame {
    GameRecord record;
    GameState now;            // the board it stands at, with its counts
    std::vector<Move> done;   // the moves that can be taken back, last last
    std::vector<Move> undone; // the moves taken back, the next to make again last
};

struct Replay {
    GameTextFault fault = GameTextFault::None;
    int faultAt = 0;                  // for MoveNotPossible: the move's number, from 1
    std::optional<ReplayedGame> game; // when there is no fault
};

// Replays a record with every check a saved game gets: its board one some
// deal could give, each move and each move taken back one that can be made,
// no fewer tries than moves, and a game not yet won.
Replay replay(GameRecord record);

struct GameTextReading {
    GameTextFault fault = GameTextFault::None;
    int faultAt = 0;
    std::optional<ReplayedGame> game; // when there is no fault
};

// Reads a text and replays its record.
GameTextReading readGameText(std::string_view text);

} // namespace tessarine
