// tessarine-solve: reads boards, one a line, and writes their solutions.
//
// A line is the side N, then the N² cells in reading order (row by row from
// the top), 0 for the blank; the solved board is 1 ... N² - 1 and the blank.
// Each answer is the number of moves, a space and the moves as letters (U, D,
// L, R: the way the tile moves), "0" for a solved board, "unsolvable", or
// "error: ..." for a line that is no board or could not be solved, so that
// answers stay in line with the boards.

#include "engine/data_files.h"
#include "engine/solver/board.h"
#include "engine/solver/solver.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <initializer_list>
#include <new>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

using namespace tessarine;

constexpr std::string_view kUsage =
    R"(Usage: tessarine-solve [--optimal] [--tables FILE] < boards

Reads boards from standard input, one a line, and writes one answer a line.

A board is its side N (3 to 7) and then its N x N cells in reading order, row
by row from the top, with 0 for the blank; the solved board holds 1, 2, ...,
N x N - 1 and then the blank. For example, "3 1 2 3 4 5 6 7 0 8". Numbers are
separated by spaces or tabs. A line holds at most 1024 characters, not
counting its end (a line feed, or a carriage return and a line feed).

An answer is the number of moves, a space and the moves, one letter each: U,
D, L or R, the way the tile beside the blank slides into it. A solved board
answers "0". A board no moves can solve answers "unsolvable". A line that is
not a board, or that the solver could not answer (for want of memory, say),
answers "error: " and why, and the same goes to standard error.

Solutions are the shortest at 3 x 3 and 4 x 4, and short but not always the
shortest at 5 x 5 to 7 x 7.

The 4 x 4 tables the solver needs are read from the file the game is built
or installed with, found from this program's folder as the game finds it;
without that file, or when it cannot be trusted, they are built in memory
first, which takes seconds.

Options:
  --optimal       refuse boards larger than 4 x 4, where no shortest solution
                  is promised
  --tables FILE   read the 4 x 4 tables from FILE
  --help          show this text

The exit status is 0 when every line was answered with a solution or
"unsolvable", 1 when some line answered "error: ", 2 for a wrong option, and
3 when the boards could not be read or the answers could not be written.
)";

enum ExitStatus : int {
    kAllAnswered = 0,
    kSomeRefused = 1,
    kWrongOption = 2,
    kStoppedEarly = 3,
};

// Longer lines than any board's are cut here, and refused.
constexpr std::size_t kLongestLine = 1024;

// Messages are written without allocating, so that running out of memory
// can be told too.
void complain(std::string_view what, std::string_view why)
{
    std::fprintf(stderr, "tessarine-solve: %.*s: %.*s\n", static_cast<int>(what.size()),
                 what.data(), static_cast<int>(why.size()), why.data());
}

void complainAboutLine(long number, std::string_view why)
{
    std::fprintf(stderr, "tessarine-solve: line %ld: %.*s\n", number, static_cast<int>(why.size()),
                 why.data());
}

// The length of the UTF-8 sequence at the start of text that encodes a
// character other than a control (C0, DEL or C1); 0 when it is a control,
// cut short, overlong, a surrogate or past U+10FFFF.
std::size_t printableCharacter(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    if (first < 0x80)
        return first >= 0x20 && first != 0x7F ? 1 : 0;
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if ((first & 0xE0) == 0xC0) {
        length = 2;
        code = first & 0x1F;
        least = 0x80;
    } else if ((first & 0xF0) == 0xE0) {
        length = 3;
        code = first & 0x0F;
        least = 0x800;
    } else if ((first & 0xF8) == 0xF0) {
        length = 4;
        code = first & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (byte(i) & 0x3F);
    }
    const bool c1 = code >= 0x80 && code <= 0x9F;
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < least || c1 || surrogate || code > 0x10FFFF ? 0 : length;
}

// Text from the input as a message may quote it: control characters (C0,
// DEL and C1), bytes that are not UTF-8 and backslashes are written \xhh
// and \\, byte by byte, so that a quoted line can neither steer the
// terminal nor pass for something it is not.
std::string printable(std::string_view text)
{
    constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    while (!text.empty()) {
        if (text.front() == '\\') {
            shown += "\\\\";
            text.remove_prefix(1);
        } else if (const std::size_t length = printableCharacter(text); length > 0) {
            shown.append(text.substr(0, length));
            text.remove_prefix(length);
        } else {
            const auto byte = static_cast<unsigned char>(text.front());
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xF];
            text.remove_prefix(1);
        }
    }
    return shown;
}

// Writes a line to standard output and flushes it, for a caller that waits
// for each answer. False when that fails, errno saying why.
bool writeLine(std::string_view first, std::string_view second = {})
{
    for (const std::string_view part : {first, second}) {
        // An empty view may hold no pointer at all, which fwrite must not see.
        if (!part.empty() && std::fwrite(part.data(), 1, part.size(), stdout) != part.size()) {
            return false;
        }
    }
    return std::fputc('\n', stdout) != EOF && std::fflush(stdout) == 0;
}

struct Line {
    std::string text;
    bool tooLong = false;
};

// Reads one line of standard input into line, without its end (LF or CR LF).
// False at the end of the input, or when it cannot be read: ferror(stdin)
// tells which. line keeps its buffer, so that no line needs more memory.
bool readLine(Line& line)
{
    line.text.clear();
    line.tooLong = false;
    int c = 0;
    bool any = false;
    while ((c = std::getc(stdin)) != EOF) {
        any = true;
        if (c == '\n') {
            break;
        }
        // One more than the longest line: room for the CR of a CR LF.
        if (line.text.size() <= kLongestLine) {
            line.text.push_back(static_cast<char>(c));
        } else {
            line.tooLong = true;
        }
    }
    if (std::ferror(stdin) != 0 || !any) {
        return false;
    }
    if (!line.text.empty() && line.text.back() == '\r') {
        line.text.pop_back();
    }
    if (line.text.size() > kLongestLine) {
        line.tooLong = true;
    }
    return true;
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
            message.append(printable(word));
            // Digits to the end, and only too many of them.
            message.append(error == std::errc::result_out_of_range &&
                                   stop == word.data() + word.size()
                               ? "\" is out of range"
                               : "\" is not a whole number");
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

// The answer to a line, or why there is none.
struct Answer {
    std::string text;
    std::string error;
};

Answer answerTo(Solver& solver, const Line& line, bool optimal)
{
    Parsed parsed = parse(line);
    if (parsed.error.empty() && optimal && parsed.board.n > 4) {
        const std::string side = std::to_string(parsed.board.n);
        parsed.error = "--optimal promises shortest solutions, and none is promised for " + side +
                       " x " + side + " boards (only 3 x 3 and 4 x 4)";
    }
    if (!parsed.error.empty()) {
        return {{}, std::move(parsed.error)};
    }
    const Solution solution = solver.solve(parsed.board);
    switch (solution.outcome) {
    case SolveOutcome::Solved: {
        std::string text = std::to_string(solution.moves.size());
        if (!solution.moves.empty()) {
            text += ' ';
            for (const SolverMove move : solution.moves) {
                text += letterOf(move);
            }
        }
        return {std::move(text), {}};
    }
    case SolveOutcome::Unsolvable:
        return {"unsolvable", {}};
    case SolveOutcome::Cancelled:
    case SolveOutcome::OutOfBound:
        // Nothing here cancels or bounds a search; said all the same, should
        // it ever happen.
        return {{}, "the solver stopped before it had an answer"};
    case SolveOutcome::Invalid:
    case SolveOutcome::Failed:
        break;
    }
    return {{}, solution.problem};
}

// Where the 4 x 4 tables come from: the file named, or else the file beside
// the program when there is one; without a file they are built.
struct Tables {
    std::filesystem::path file;
    bool named = false; // on the command line
};

Tables tablesBesideProgram()
{
    const std::filesystem::path folder = runningProgramFolder();
    if (folder.empty())
        return {};
    std::filesystem::path file = solverTableFile(folder);
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return {};
    return {std::move(file), false};
}

// Answers every line of standard input in turn.
ExitStatus answerAll(bool optimal, const Tables& tables)
{
    Solver solver(Solver::TableSource{tables.file, {}});
    bool toldAboutTables = false;
    bool someRefused = false;
    long number = 0;
    Line line;
    line.text.reserve(kLongestLine + 1);
    while (readLine(line)) {
        ++number;
        bool written = false;
        try {
            const Answer answer = answerTo(solver, line, optimal);
            if (answer.error.empty()) {
                written = writeLine(answer.text);
            } else {
                someRefused = true;
                complainAboutLine(number, answer.error);
                written = writeLine("error: ", answer.error);
            }
        } catch (const std::bad_alloc&) {
            // Nothing more is allocated to say so, and the next line may fit.
            constexpr std::string_view kWhy = "not enough memory to answer the line";
            someRefused = true;
            complainAboutLine(number, kWhy);
            written = writeLine("error: ", kWhy);
        }
        if (!written) {
            complain("cannot write the answers", std::strerror(errno));
            return kStoppedEarly;
        }
        // Said once, after the answer that needed the tables.
        if (!toldAboutTables && !tables.file.empty()) {
            if (const std::string why = solver.tableFileProblem(); !why.empty()) {
                toldAboutTables = true;
                const std::string file = printable(tables.file.string());
                std::fprintf(stderr,
                             "tessarine-solve: the tables in \"%s\" are passed over, as %s\n",
                             file.c_str(), why.c_str());
            }
        }
    }
    if (std::ferror(stdin) != 0) {
        complain("cannot read the boards", std::strerror(errno));
        return kStoppedEarly;
    }
    return someRefused ? kSomeRefused : kAllAnswered;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        bool optimal = false;
        Tables tables;
        for (int i = 1; i < argc; ++i) {
            const std::string_view option = argv[i];
            if (option == "--help" || option == "-h") {
                if (!writeLine(kUsage.substr(0, kUsage.size() - 1))) {
                    complain("cannot write the usage", std::strerror(errno));
                    return kStoppedEarly;
                }
                return kAllAnswered;
            }
            if (option == "--optimal") {
                optimal = true;
                continue;
            }
            if (option == "--tables") {
                if (i + 1 == argc) {
                    std::fprintf(stderr, "tessarine-solve: --tables needs a file\n\n%.*s",
                                 static_cast<int>(kUsage.size()), kUsage.data());
                    return kWrongOption;
                }
                tables = {argv[++i], true};
                continue;
            }
            std::fprintf(stderr, "tessarine-solve: unknown option \"%s\"\n\n%.*s",
                         printable(option).c_str(), static_cast<int>(kUsage.size()), kUsage.data());
            return kWrongOption;
        }
        if (!tables.named)
            tables = tablesBesideProgram();
        return answerAll(optimal, tables);
    } catch (const std::bad_alloc&) {
        // Memory ran out where no line could carry the news.
        complain("stopped", "not enough memory");
        return kStoppedEarly;
    } catch (const std::exception& e) {
        complain("stopped", e.what());
        return kStoppedEarly;
    }
}
