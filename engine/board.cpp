#include "engine/board.h"

#include "engine/cell_order.h"

#include <cassert>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

namespace tessarine {

namespace {

bool onBoard(Cell cell, int n)
{
    return cell.x >= 1 && cell.x <= n && cell.y >= 1 && cell.y <= n;
}

void assertBoardFits(int n)
{
    assert(n >= 1 && n <= kGridLast);
    (void)n;
}

} // namespace

Cell partnerOf(Cell blank, Direction direction)
{
    switch (direction) {
    case Direction::Up:
        return {blank.x, blank.y + 1};
    case Direction::Down:
        return {blank.x, blank.y - 1};
    case Direction::Left:
        return {blank.x + 1, blank.y};
    case Direction::Right:
        return {blank.x - 1, blank.y};
    }
    return blank;
}

void FcXcY(GameState& state, const Integer& AD)
{
    // Same result as walking the cells in cell order until the count meets AD.
    const int n = state.divisions;
    if (AD < 1 || AD > n * n) {
        return;
    }
    const Cell cell = cellOf(AD, n);
    state.cX = static_cast<Integer>(cell.x - 1);
    state.cY = static_cast<Integer>(cell.y - 1);
}

bool slide(GameState& state, Direction direction)
{
    const int n = state.divisions;
    const Cell blankCell{state.blankX, state.blankY};
    // Before the first deal the blank lies nowhere on the board, and its
    // neighbours could fall outside the grid.
    if (!onBoard(blankCell, n)) {
        return false;
    }
    assertBoardFits(n);

    // The tile that slides lies beside the blank, opposite the way it moves
    // (Up slides the tile below the blank); at the edge there is none.
    const Cell partner = partnerOf(blankCell, direction);
    if (!onBoard(partner, n)) {
        return false;
    }

    std::swap(state.grid[blankCell.x][blankCell.y], state.grid[partner.x][partner.y]);
    std::swap(state.mat[cellNumber(blankCell, n)], state.mat[cellNumber(partner, n)]);
    state.blankX = static_cast<Integer>(partner.x);
    state.blankY = static_cast<Integer>(partner.y);
    return true;
}

std::optional<LineMove> lineMoveFor(const GameState& state, Cell cell)
{
    const int n = state.divisions;
    const Cell blank{state.blankX, state.blankY};
    if (!onBoard(blank, n) || !onBoard(cell, n) || cell == blank)
        return std::nullopt;
    // A move is named for the way its tile goes: toward the blank.
    if (cell.y == blank.y)
        return LineMove{cell.x > blank.x ? Direction::Left : Direction::Right,
                        std::abs(cell.x - blank.x)};
    if (cell.x == blank.x)
        return LineMove{cell.y > blank.y ? Direction::Up : Direction::Down,
                        std::abs(cell.y - blank.y)};
    return std::nullopt;
}

void syncForms(GameState& state, PassMode mode)
{
    const int n = state.divisions;
    assertBoardFits(n);
    int k = 0;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            ++k;
            auto& cell = state.grid[i + 1][j + 1];
            if (mode == PassMode::LayOut) {
                cell = state.mat[k];
            } else {
                state.mat[k] = cell;
            }
            FcXcY(state, state.mat[k]);
            if (state.mat[k] == n * n) {
                state.blankX = static_cast<Integer>(i + 1);
                state.blankY = static_cast<Integer>(j + 1);
            }
        }
    }
}

bool isSolved(const GameState& state)
{
    const int n = state.divisions;
    assertBoardFits(n);
    for (int k = 1; k <= n * n; ++k) {
        if (state.mat[k] != k) {
            return false;
        }
    }
    return true;
}

bool isSolvable(const GameState& state)
{
    const int n = state.divisions;
    assertBoardFits(n);
    const int cells = n * n;

    // A board missing a tile can never be solved; past this, mat is a permutation.
    std::vector<bool> seen(static_cast<std::size_t>(cells) + 1, false);
    int blankCell = 0;
    for (int k = 1; k <= cells; ++k) {
        const int tile = state.mat[k];
        if (tile < 1 || tile > cells || seen[tile]) {
            return false;
        }
        seen[tile] = true;
        if (tile == cells) {
            blankCell = k;
        }
    }

    // Every move swaps the blank with a neighbour: one transposition, and one
    // step of taxicab distance. Both parities flip together, so they agree on
    // every board reachable from the solved one, and only on those.
    int cycles = 0;
    std::vector<bool> visited(static_cast<std::size_t>(cells) + 1, false);
    for (int k = 1; k <= cells; ++k) {
        if (visited[k]) {
            continue;
        }
        ++cycles;
        for (int at = k; !visited[at]; at = state.mat[at]) {
            visited[at] = true;
        }
    }
    const bool oddPermutation = (cells - cycles) % 2 != 0;

    const Cell blank = cellOf(blankCell, n);
    const bool oddDistance = ((n - blank.x) + (n - blank.y)) % 2 != 0;
    return oddPermutation == oddDistance;
}

Long incremented(Long count)
{
    return count == std::numeric_limits<Long>::max() ? count : count + 1;
}

} // namespace tessarine
