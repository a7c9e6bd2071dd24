#include "engine/solver/reduction.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace tessarine::solving {

bool Reducer::reduce(Grid& grid, int corner, std::vector<SolverMove>& moves)
{
    const int n = grid.n;
    std::uint64_t locked = 0;
    for (int top = 0; n - top > corner; ++top) {
        // The row and the column through the corner cell (top, top), the
        // corner cell going with whichever comes first. Both orders are
        // tried and the one with fewer moves is kept.
        std::vector<int> row;
        std::vector<int> column;
        for (int along = top + 1; along < n; ++along) {
            row.push_back(top * n + along);
            column.push_back(along * n + top);
        }
        std::vector<int> rowFirst{top * n + top};
        rowFirst.insert(rowFirst.end(), row.begin(), row.end());
        std::vector<int> columnFirst{top * n + top};
        columnFirst.insert(columnFirst.end(), column.begin(), column.end());

        Grid byRows = grid;
        std::vector<SolverMove> rowMoves;
        std::uint64_t rowLocked = locked;
        if (!bringHome(byRows, rowLocked, rowFirst, rowMoves) ||
            !bringHome(byRows, rowLocked, column, rowMoves)) {
            return false;
        }
        Grid byColumns = grid;
        std::vector<SolverMove> columnMoves;
        std::uint64_t columnLocked = locked;
        if (!bringHome(byColumns, columnLocked, columnFirst, columnMoves) ||
            !bringHome(byColumns, columnLocked, row, columnMoves)) {
            return false;
        }
        const bool rowsWin = rowMoves.size() <= columnMoves.size();
        grid = rowsWin ? byRows : byColumns;
        locked = rowsWin ? rowLocked : columnLocked;
        const auto& chosen = rowsWin ? rowMoves : columnMoves;
        moves.insert(moves.end(), chosen.begin(), chosen.end());
    }
    return !stop_.stop_requested();
}

bool Reducer::bringHome(Grid& grid, std::uint64_t& locked, const std::vector<int>& line,
                        std::vector<SolverMove>& moves)
{
    auto lock = [&locked](int cell) { locked |= std::uint64_t{1} << cell; };
    // One tile at a time, the last two together.
    for (std::size_t i = 0; i + 2 < line.size(); ++i) {
        if (stop_.stop_requested()) {
            return false;
        }
        place(grid, locked, {line[i]}, moves);
        lock(line[i]);
    }
    const int last = line[line.size() - 1];
    const int beforeLast = line[line.size() - 2];
    place(grid, locked, {beforeLast, last}, moves);
    lock(beforeLast);
    lock(last);
    return !stop_.stop_requested();
}

void Reducer::place(Grid& grid, std::uint64_t locked, const std::vector<int>& targets,
                    std::vector<SolverMove>& moves)
{
    // A state is the blank's cell and the cells of the tiles being placed:
    // six bits each to take it apart, digits of base n² to index by it.
    const int n = grid.n;
    const int cells = n * n;
    const auto count = targets.size();
    assert(count == 1 || count == 2);
    int at[2] = {0, 0};
    int goal[2] = {0, 0};
    for (std::size_t i = 0; i < count; ++i) {
        goal[i] = targets[i];
        const auto tile = static_cast<std::uint8_t>(targets[i] + 1);
        at[i] = static_cast<int>(std::find(grid.cells.begin(), grid.cells.begin() + cells, tile) -
                                 grid.cells.begin());
    }
    if (at[0] == goal[0] && at[1] == goal[1]) {
        return;
    }
    auto pack = [](int blank, int first, int second) {
        return static_cast<std::int32_t>(blank | first << 6 | second << 12);
    };
    auto indexOf = [cells](int blank, int first, int second) {
        return static_cast<std::size_t>(blank + cells * (first + cells * second));
    };
    std::array<int, kMaxCells> row{};
    std::array<int, kMaxCells> column{};
    for (int cell = 0; cell < cells; ++cell) {
        row[static_cast<std::size_t>(cell)] = cell / n;
        column[static_cast<std::size_t>(cell)] = cell % n;
    }
    auto distance = [&](int from, int to) {
        return std::abs(row[static_cast<std::size_t>(from)] - row[static_cast<std::size_t>(to)]) +
               std::abs(column[static_cast<std::size_t>(from)] -
                        column[static_cast<std::size_t>(to)]);
    };
    // Each tile must travel at least its taxicab distance, a step per move,
    // and a move takes one tile one step: the estimate never drops by more
    // than the move costs, so the first time A* takes a state it has the
    // fewest moves to it.
    auto estimate = [&](int first, int second) {
        return distance(first, goal[0]) + (count == 2 ? distance(second, goal[1]) : 0);
    };

    std::size_t states = static_cast<std::size_t>(cells) * static_cast<std::size_t>(cells);
    if (count == 2) {
        states *= static_cast<std::size_t>(cells);
    }
    parent_.assign(states, -1);
    moves_.resize(states);
    for (auto& bucket : open_) {
        bucket.clear();
    }
    auto push = [this](int bound, std::int32_t state) {
        if (open_.size() <= static_cast<std::size_t>(bound)) {
            open_.resize(static_cast<std::size_t>(bound) + 1);
        }
        open_[static_cast<std::size_t>(bound)].push_back(state);
    };

    const std::int32_t start = pack(grid.blank, at[0], at[1]);
    parent_[indexOf(grid.blank, at[0], at[1])] = start;
    moves_[indexOf(grid.blank, at[0], at[1])] = 0;
    push(estimate(at[0], at[1]), start);

    std::int32_t found = -1;
    for (std::size_t bound = 0; bound < open_.size() && found < 0; ++bound) {
        // Deepest first within a bound: the bucket is a stack.
        while (!open_[bound].empty() && found < 0) {
            const std::int32_t state = open_[bound].back();
            open_[bound].pop_back();
            const int blank = state & 63;
            const int first = state >> 6 & 63;
            const int second = state >> 12;
            const int made = moves_[indexOf(blank, first, second)];
            if (made + estimate(first, second) != static_cast<int>(bound)) {
                continue; // reached again more cheaply since
            }
            if (first == goal[0] && (count == 1 || second == goal[1])) {
                found = state;
                break;
            }
            for (const SolverMove move : kMoves) {
                const int next = blankAfter(n, blank, move);
                if (next < 0 || (locked >> next & 1) != 0) {
                    continue;
                }
                // The blank takes the tile it meets back to where it was.
                const int movedFirst = first == next ? blank : first;
                const int movedSecond = count == 2 && second == next ? blank : second;
                const std::size_t index = indexOf(next, movedFirst, movedSecond);
                if (parent_[index] >= 0 && moves_[index] <= made + 1) {
                    continue;
                }
                parent_[index] = state;
                moves_[index] = static_cast<std::uint16_t>(made + 1);
                push(made + 1 + estimate(movedFirst, movedSecond),
                     pack(next, movedFirst, movedSecond));
            }
        }
    }
    if (found < 0) {
        // The rows and columns above always leave room to bring tiles home.
        throw std::logic_error("the solver found no way to bring a tile home");
    }

    std::vector<int> blanks;
    for (std::int32_t state = found; state != start;) {
        const int blank = state & 63;
        blanks.push_back(blank);
        state = parent_[indexOf(blank, state >> 6 & 63, state >> 12)];
    }
    blanks.push_back(grid.blank);
    for (auto it = blanks.rbegin(); it + 1 != blanks.rend(); ++it) {
        const SolverMove move = moveBetween(n, *it, *(it + 1));
        play(grid, move);
        moves.push_back(move);
    }
}

Grid cornerOf(const Grid& grid, int m)
{
    const int n = grid.n;
    const int offset = n - m;
    Grid corner;
    corner.n = m;
    for (int row = 0; row < m; ++row) {
        for (int column = 0; column < m; ++column) {
            const int value =
                grid.cells[static_cast<std::size_t>((row + offset) * n + column + offset)];
            const int cell = row * m + column;
            if (value == 0) {
                corner.blank = cell;
                continue;
            }
            const int homeRow = (value - 1) / n - offset;
            const int homeColumn = (value - 1) % n - offset;
            assert(homeRow >= 0 && homeRow < m && homeColumn >= 0 && homeColumn < m);
            corner.cells[static_cast<std::size_t>(cell)] =
                static_cast<std::uint8_t>(homeRow * m + homeColumn + 1);
        }
    }
    return corner;
}

} // namespace tessarine::solving
