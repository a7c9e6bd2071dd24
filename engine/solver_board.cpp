#include "engine/solver_board.h"

#include "engine/cell_order.h"

#include <cassert>
#include <cstddef>
#include <string>
#include <vector>

namespace tessarine {

namespace {

// Reading order and cell order name the same square differently.
int readingIndex(Cell cell, int n)
{
    return (cell.y - 1) * n + (cell.x - 1);
}

Cell cellAtReadingIndex(int index, int n)
{
    return {index % n + 1, index / n + 1};
}

} // namespace

SolverBoard solverBoardOf(const GameState& state)
{
    const int n = state.size;
    const int cells = state.cells();
    SolverBoard board{n, std::vector<int>(static_cast<std::size_t>(cells), -1)};
    for (int k = 1; k <= cells; ++k) {
        const int tile = state.tileIn(k);
        int label = -1;
        if (tile == cells) {
            label = 0;
        } else if (tile >= 1 && tile < cells) {
            // A tile is named in reading order by the cell it belongs in.
            label = readingIndex(cellOf(tile, n), n) + 1;
        }
        board.cells[static_cast<std::size_t>(readingIndex(cellOf(k, n), n))] = label;
    }
    return board;
}

GameState gameStateOf(const SolverBoard& board)
{
    assert(boardProblem(board).empty());
    const int n = board.n;
    const int cells = n * n;
    GameState state;
    state.size = n;
    for (int index = 0; index < cells; ++index) {
        const int label = board.cells[static_cast<std::size_t>(index)];
        const Cell cell = cellAtReadingIndex(index, n);
        const int tile = label == 0 ? cells : cellNumber(cellAtReadingIndex(label - 1, n), n);
        state.tiles[static_cast<std::size_t>(cellNumber(cell, n) - 1)] = static_cast<Tile>(tile);
        if (label == 0)
            state.blank = cell;
    }
    return state;
}

std::string boardProblem(const SolverBoard& board)
{
    const int n = board.n;
    if (n < kSolverSmallest || n > kSolverLargest) {
        return "the side is " + std::to_string(n) + ", not 3 to 7";
    }
    const int cells = n * n;
    if (board.cells.size() != static_cast<std::size_t>(cells)) {
        return "a " + std::to_string(n) + " x " + std::to_string(n) + " board has " +
               std::to_string(cells) + " cells, not " + std::to_string(board.cells.size());
    }
    std::vector<bool> seen(static_cast<std::size_t>(cells), false);
    for (const int value : board.cells) {
        if (value < 0 || value >= cells) {
            return std::to_string(value) + " is no tile of a " + std::to_string(n) + " x " +
                   std::to_string(n) + " board (0 to " + std::to_string(cells - 1) + ")";
        }
        if (seen[static_cast<std::size_t>(value)]) {
            return std::to_string(value) + " appears twice";
        }
        seen[static_cast<std::size_t>(value)] = true;
    }
    return {};
}

bool isSolvable(const SolverBoard& board)
{
    assert(boardProblem(board).empty());
    const int n = board.n;
    const int cells = n * n;
    // As for the game's board: a move is one transposition (blank included)
    // and one step of the blank, so the two parities agree exactly on the
    // boards moves can reach from the solved one.
    auto homeOf = [cells](int value) { return value == 0 ? cells - 1 : value - 1; };
    int cycles = 0;
    int blank = 0;
    std::vector<bool> visited(static_cast<std::size_t>(cells), false);
    for (int start = 0; start < cells; ++start) {
        if (board.cells[static_cast<std::size_t>(start)] == 0) {
            blank = start;
        }
        if (visited[static_cast<std::size_t>(start)]) {
            continue;
        }
        ++cycles;
        for (int at = start; !visited[static_cast<std::size_t>(at)];
             at = homeOf(board.cells[static_cast<std::size_t>(at)])) {
            visited[static_cast<std::size_t>(at)] = true;
        }
    }
    const bool oddPermutation = (cells - cycles) % 2 != 0;
    const bool oddDistance = ((n - 1 - blank / n) + (n - 1 - blank % n)) % 2 != 0;
    return oddPermutation == oddDistance;
}

char moveLetter(Direction move)
{
    switch (move) {
    case Direction::Up:
        return 'U';
    case Direction::Down:
        return 'D';
    case Direction::Left:
        return 'L';
    case Direction::Right:
        return 'R';
    }
    return '?';
}

} // namespace tessarine
