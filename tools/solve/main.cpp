// tessarine-solve: reads boards, one a line, and writes their solutions.
//
// A line is the side N, then the N² cells in reading order (row by row from
// the top), 0 for the blank; the solved board is 1 ... N² - 1 and the blank.
// Each answer is the number of moves, a space and the moves as letters (U, D,
// L, R: the way the tile moves), "0" for a solved board, "unsolvable", or
// "error: ..." for a line that is no board, so that answers stay in line
// with the boards.

#include "engine/solver/board.h"
#include "engine/solver/solver.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

using namespace tessarine;

constexpr std::string_view kUsage =
    R"(Usage: tessarine-solve [--optimal] < boards

Reads boards from standard input, one a line, and writes one answer a line.

A board is its side N (3 to 7) and then its N x N cells in reading order, row
by row from the top, with 0 for the blank; the solved board holds 1, 2, ...,
N x N - 1 and then the blank. For example, "3 1 2 3 4 5 6 7 0 8".

An answer is the number of moves, a space and the moves, one letter each: U,
D, L or R, the way the tile beside the blank slides into it. A solved board
answers "0". A board no moves can solve answers "unsolvable". A line that is
not a board answers "error: " and why, and the same goes to standard error.

Solutions are the shortest at 3 x 3 and 4 x 4, and short but not always the
shortest at 5 x 5 to 7 x 7.

Options:
  --optimal   refuse boards larger than 4 x 4, where no shortest solution is
              promised
  --help      show this text

The exit status is 0 when every line was a board, 1 when some were not, and
2 for a wrong option.
)";

// Longer lines than any board's are cut here, and refused.
constexpr std::size_t kLongestLine = 1024;

struct Line {
    std::string text;
    bool tooLong = false;
};

// One line of standard input, without its end; nothing at the end of input.
std::optional<Line> readLine(std::istream& in)
{
    Line line;
    int c = 0;
    bool any = false;
    while ((c = in.get()) != std::char_traits<char>::eof()) {
        any = true;
        if (c == '\n') {
            break;
        }
        if (line.text.size() < kLongestLine) {
            line.text.push_back(static_cast<char>(c));
        } else {
            line.tooLong = true;
        }
    }
    if (!any) {
        return std::nullopt;
    }
    if (!line.text.empty() && line.text.back() == '\r') {
        line.text.pop_back();
    }
    return line;
}

struct Parsed {
    SolverBoard board;
    std::string error;
};

Parsed parse(const Line& line)
{
    if (line.tooLong) {
        return {{}, "the line is longer than " + std::to_string(kLongestLine) + " characters"};
    }
    std::vector<int> numbers;
    const std::string_view text = line.text;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ' || text[at] == '\t') {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && text[end] != ' ' && text[end] != '\t') {
            ++end;
        }
        const std::string_view word = text.substr(at, end - at);
        int value = 0;
        const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc{} || stop != word.data() + word.size()) {
            // Appended piece by piece: GCC 12 warns wrongly about "a" + b + "c".
            std::string message = "\"";
            message.append(word).append("\" is not a whole number");
            return {{}, std::move(message)};
        }
        numbers.push_back(value);
        at = end;
    }
    if (numbers.empty()) {
        return {{}, "the line is empty"};
    }
    SolverBoard board{numbers.front(), {numbers.begin() + 1, numbers.end()}};
    if (std::string problem = boardProblem(board); !problem.empty()) {
        return {{}, std::move(problem)};
    }
    return {std::move(board), {}};
}

char letterOf(SolverMove move)
{
    switch (move) {
    case SolverMove::Up:
        return 'U';
    case SolverMove::Down:
        return 'D';
    case SolverMove::Left:
        return 'L';
    case SolverMove::Right:
        break;
    }
    return 'R';
}

std::string answer(const Solution& solution)
{
    std::string text = std::to_string(solution.moves.size());
    if (!solution.moves.empty()) {
        text += ' ';
        for (const SolverMove move : solution.moves) {
            text += letterOf(move);
        }
    }
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    bool optimal = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--help" || option == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (option == "--optimal") {
            optimal = true;
            continue;
        }
        std::cerr << "tessarine-solve: unknown option \"" << option << "\"\n\n" << kUsage;
        return 2;
    }

    Solver solver;
    bool allGood = true;
    long number = 0;
    while (const auto line = readLine(std::cin)) {
        ++number;
        Parsed parsed = parse(*line);
        if (parsed.error.empty() && optimal && parsed.board.n > 4) {
            const std::string side = std::to_string(parsed.board.n);
            parsed.error = "--optimal promises shortest solutions, and none is promised for " +
                           side + " x " + side + " boards (only 3 x 3 and 4 x 4)";
        }
        std::string out;
        if (!parsed.error.empty()) {
            allGood = false;
            std::cerr << "tessarine-solve: line " << number << ": " << parsed.error << '\n';
            out = "error: " + parsed.error;
        } else {
            const Solution solution = solver.solve(parsed.board);
            switch (solution.outcome) {
            case SolveOutcome::Solved:
                out = answer(solution);
                break;
            case SolveOutcome::Unsolvable:
                out = "unsolvable";
                break;
            case SolveOutcome::Invalid:
            case SolveOutcome::Cancelled:
            case SolveOutcome::Failed:
                // Parsing refuses what the solver would; nothing cancels;
                // memory or threads may run out.
                allGood = false;
                out = "error: " + solution.problem;
                std::cerr << "tessarine-solve: line " << number << ": " << solution.problem << '\n';
                break;
            }
        }
        // Flushed line by line, for a caller that waits for each answer.
        std::cout << out << std::endl;
    }
    return allGood ? 0 : 1;
}
