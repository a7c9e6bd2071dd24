/*
 * Checks a solver board in two stages, first its form and then whether moves can solve it;
 * isSolvable runs boardProblem before anything else, because its walk uses the cell values as
 * indexes and needs them in range and without repeats.
 */
#include "engine/solver/board.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tessarine {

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
    // The number of cells is already right, so values in range with no repeat must be the whole
    // set, the blank's 0 included. A missing tile needs no test of its own.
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
    if (!boardProblem(board).empty()) {
        return false;
    }
    const int n = board.n;
    const int cells = n * n;
    // A move is one transposition (blank included) and one step of the blank, so the two parities
    // agree exactly on the boards moves can reach from the solved one.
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
    // A cycle of length k takes k - 1 swaps, so cells - cycles has the permutation's parity. With
    // only 1 and 2 swapped on a 3 x 3 board there are 8 cycles: 9 - 8 is odd, the blank is 0 steps
    // from home, and the board is not solvable.
    const bool oddPermutation = (cells - cycles) % 2 != 0;
    const bool oddDistance = ((n - 1 - blank / n) + (n - 1 - blank % n)) % 2 != 0;
    return oddPermutation == oddDistance;
}

} // namespace tessarine
