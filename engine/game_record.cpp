/*
 * Turns a GameRecord into lines of text and back, and rebuilds a playable game from a record by
 * making its moves again. Writer and reader both walk kKeys by index, so a key's place in that
 * table is its place in the text. A text is split into lines, read key by key into a GameRecord
 * and handed to replay, which checks that the board can be solved and the moves made on it. A
 * failure comes back as a GameTextFault, with a line or move number where one applies, and without
 * a game.
 */
#include "engine/game_record.h"

#include "engine/solver_bridge.h"

#include <algorithm>
#include <array>
#include <limits>

namespace tessarine {

namespace {

constexpr std::string_view kFirstLine = "Tessarine game ";
// Version 2 adds the part line; a game without a chosen part is written as
// version 1, which earlier versions of the game read too.
constexpr int kVersion = 2;

// The lines after the first, in the order they are written and read.
enum Key {
    // The values double as indexes into kKeys and into the writer's values, so both must keep this
    // order. Size has to come before Deal and Board, which are read against the size already
    // stored.
    Size,
    Deal,
    Board,
    Moves,
    Undone,
    Tries,
    Seconds,
    Began,
    Helped,
    SizeChosen,
    Picture,
    Fit,
    Part
};
constexpr std::array<std::string_view, 13> kKeys = {
    "size",  "deal",   "board",       "moves",   "undone", "tries", "seconds",
    "began", "helped", "size-chosen", "picture", "fit",    "part"};

// The lines a version holds: every one but the part before version 2.
std::size_t keyCount(int version)
{
    // Part is the last key, so its value, 12, is also the number of keys before it. A key placed
    // ahead of it would be counted into version 1 as well.
    return version >= 2 ? kKeys.size() : std::size_t(Part);
}

// In the order of GameOrigin: the writer indexes this by the enum's value, and the reader casts
// the position it finds back to the enum.
constexpr std::array<std::string_view, 4> kOrigins = {"fresh", "restarted", "opened", "numbered"};

constexpr char kMoveLetters[] = {'U', 'D', 'L', 'R'};

char letterOf(Direction direction)
{
    return kMoveLetters[static_cast<int>(direction)];
}

std::optional<Direction> directionOfLetter(char letter)
{
    for (int d = 0; d < 4; ++d) {
        if (kMoveLetters[d] == letter)
            return static_cast<Direction>(d);
    }
    return std::nullopt;
}

// No moves are written as "-", so the line still has a value after its key.
std::string movesText(const std::vector<Direction>& moves)
{
    if (moves.empty())
        return "-";
    std::string text;
    for (const Direction move : moves)
        text += letterOf(move);
    return text;
}

std::optional<std::vector<Direction>> readMoves(std::string_view text)
{
    std::vector<Direction> moves;
    if (text == "-")
        return moves;
    moves.reserve(text.size());
    for (const char letter : text) {
        const auto move = directionOfLetter(letter);
        if (!move)
            return std::nullopt;
        moves.push_back(*move);
    }
    return moves;
}

std::optional<std::int32_t> readCount(std::string_view text)
{
    // Ten digits are enough for the largest 32-bit count and reach at most 9999999999, which the
    // 64-bit value holds without overflow, so the range can wait until after the loop.
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// "x y side", each a count, the side at least 1.
std::optional<PictureSquare> readSquare(std::string_view text)
{
    std::array<std::int32_t, 3> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto space = text.find(' ');
        // The first two numbers must be followed by a space and the third must not, so "3 4" and
        // "3 4 5 6" both fail.
        if ((space == std::string_view::npos) != (i + 1 == numbers.size()))
            return std::nullopt;
        const auto number = readCount(text.substr(0, space));
        if (!number)
            return std::nullopt;
        numbers[i] = *number;
        text.remove_prefix(space == std::string_view::npos ? text.size() : space + 1);
    }
    if (numbers[2] < 1)
        return std::nullopt;
    return PictureSquare{numbers[0], numbers[1], numbers[2]};
}

// Printable ASCII but for the space and '%' stands for itself, so a path of
// any bytes stays on one line and survives any editor.
bool standsForItself(unsigned char byte)
{
    return byte > ' ' && byte < 0x7F && byte != '%';
}

// A space becomes %20 and a '%' itself becomes %25, so decodedPath can take a '%' as the start of
// an escape wherever it meets one.
std::string encodedPath(std::string_view path)
{
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (standsForItself(byte)) {
            text += c;
        } else {
            text += '%';
            text += kHex[byte >> 4];
            text += kHex[byte & 0xF];
        }
    }
    return text;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Undoes encodedPath. A byte that should have been escaped, such as a raw space, is refused rather
// than copied, and so is an empty path.
std::optional<std::string> decodedPath(std::string_view text)
{
    std::string path;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (standsForItself(byte)) {
            path += text[i];
            continue;
        }
        if (byte != '%' || i + 2 >= text.size())
            return std::nullopt;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        // A path ends at a nul for the system: one inside would name another
        // file than the text shows.
        if (high < 0 || low < 0 || high * 16 + low == 0)
            return std::nullopt;
        path += static_cast<char>(high * 16 + low);
        i += 2;
    }
    if (path.empty())
        return std::nullopt;
    return path;
}

std::string boardText(const GameState& dealt)
{
    std::string text;
    for (int k = 1; k <= dealt.cells(); ++k) {
        if (k > 1)
            text += ' ';
        text += std::to_string(dealt.tileIn(k));
    }
    return text;
}

// The tiles as written, not yet checked as a board: none when the line does
// not hold exactly one number for each cell.
std::optional<GameState> readBoard(std::string_view text, int size)
{
    GameState state;
    state.size = size;
    const int cells = state.cells();
    int k = 0;
    while (true) {
        const auto space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        const auto tile = readCount(word);
        // Tested before the store: k == cells stops a surplus word from being written past the
        // board, and the limit of two digits keeps the number within a Tile, where 257 would turn
        // into 1.
        if (k == cells || !tile || word.size() > 2)
            return std::nullopt;
        state.tiles[static_cast<std::size_t>(k++)] = static_cast<Tile>(*tile);
        if (space == std::string_view::npos)
            break;
        text.remove_prefix(space + 1);
    }
    if (k != cells)
        return std::nullopt;
    return state;
}

// Every tile once, and moves can solve it: a board some deal could give.
bool isReachable(const GameState& dealt)
{
    if (dealt.size < kSmallestSize || dealt.size > kLargestSize)
        return false;
    const auto first = dealt.tiles.begin();
    std::array<Tile, kMostCells> sorted = dealt.tiles;
    // Sorted in a copy, the tiles must read 1, 2, 3 and so on; a tile that is missing or there
    // twice breaks the run. Sorted tiles 1 1 3 fail at k = 2.
    std::sort(sorted.begin(), sorted.begin() + dealt.cells());
    for (int k = 1; k <= dealt.cells(); ++k) {
        if (sorted[static_cast<std::size_t>(k - 1)] != k)
            return false;
    }
    // The run just checked guarantees that the blank is found. Its place is kept twice, as a tile
    // and as a cell, and the two must agree before any move is made.
    const auto blank = std::find(first, first + dealt.cells(), Tile(dealt.blankTile()));
    return dealt.blank == cellOf(static_cast<int>(blank - first) + 1, dealt.size) &&
           isSolvable(solverBoardOf(dealt));
}

// Makes the moves in turn, each kept as made; the number of the first that
// cannot be made, from 1, or 0 when all were made.
int makeMoves(GameState& state, const std::vector<Direction>& moves, std::vector<Move>& made)
{
    made.reserve(moves.size());
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const MoveReading reading = readMove(state, moves[i]);
        if (!reading.isMove())
            return static_cast<int>(i) + 1;
        applyMove(state, reading.move);
        made.push_back(reading.move);
    }
    return 0;
}

// The text split into lines, "\n" or "\r\n" ended; the last may lack its end.
std::vector<std::string_view> linesOf(std::string_view text)
{
    // The lines are views into text and last only as long as it does. A line end at the very end
    // adds no empty line.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

GameTextReading fault(GameTextFault kind, int at = 0)
{
    return {kind, at, {}};
}

} // namespace

// Works on boards of its own and moves the record into the result only once the checks have
// passed. Their order decides which fault is reported when several apply.
Replay replay(GameRecord record)
{
    const auto fault = [](GameTextFault kind, int at = 0) { return Replay{kind, at, {}}; };
    GameState dealt = record.dealt;
    dealt.tries = 0;
    dealt.elapsed = 0;
    if (!isReachable(dealt))
        return fault(GameTextFault::Unreachable);
    ReplayedGame game;
    game.now = dealt;
    if (const int bad = makeMoves(game.now, record.done, game.done); bad != 0)
        return fault(GameTextFault::MoveNotPossible, bad);
    // Made again as Redo would, the last first, on a board of its own.
    GameState again = game.now;
    // undone holds the next move to make again last, so it is walked backwards: for U, L the moves
    // made are L, then U. The result is turned round afterwards to match the record's order.
    const std::vector<Direction> redone(record.undone.rbegin(), record.undone.rend());
    // Numbered on from the done moves: with 5 done, a bad second move to make again is reported as
    // 7.
    if (const int bad = makeMoves(again, redone, game.undone); bad != 0)
        return fault(GameTextFault::MoveNotPossible, static_cast<int>(record.done.size()) + bad);
    std::reverse(game.undone.begin(), game.undone.end());
    // The sign is tested first, as a negative count cast to size_t would be huge and pass.
    if (record.tries < 0 || static_cast<std::size_t>(record.tries) < record.done.size())
        return fault(GameTextFault::FewerTries);
    // Only the board the game stands at is tested; the moves to make again may lead to the solved
    // one.
    if (isSolved(game.now))
        return fault(GameTextFault::AlreadyWon);
    game.now.tries = record.tries;
    game.now.elapsed = record.elapsed;
    game.record = std::move(record);
    return {GameTextFault::None, 0, std::move(game)};
}

std::string writeGameText(const GameRecord& record)
{
    const GameRecord& r = record;
    const PictureNote& picture = r.picture;
    // Filled by key and written out in key order below, so a value lands on its own line whatever
    // the order of these statements.
    std::array<std::string, kKeys.size()> values;
    values[Size] = std::to_string(r.dealt.size);
    values[Deal] = r.number ? dealNumberText(*r.number) : "none";
    values[Board] = boardText(r.dealt);
    values[Moves] = movesText(r.done);
    values[Undone] = movesText(r.undone);
    values[Tries] = std::to_string(r.tries);
    values[Seconds] = std::to_string(r.elapsed);
    values[Began] = kOrigins[static_cast<std::size_t>(r.origin)];
    values[Helped] = r.computerPlayed ? "yes" : "no";
    values[SizeChosen] = r.sizeChosen ? "yes" : "no";
    switch (picture.kind) {
    case PictureNote::Kind::Own:
        values[Picture] = "own";
        break;
    case PictureNote::Kind::File:
        values[Picture] = "file " + encodedPath(picture.path);
        break;
    case PictureNote::Kind::Pasted:
        values[Picture] = "pasted";
        break;
    }
    values[Fit] = picture.fitWhole ? "whole" : "natural";
    if (picture.part) {
        values[Part] = std::to_string(picture.part->x) + ' ' + std::to_string(picture.part->y) +
                       ' ' + std::to_string(picture.part->side);
    }

    // Without a part the text has 12 key lines, with one it has 13. The reader gets the same count
    // from keyCount through the version number.
    const int version = picture.part ? kVersion : 1;
    std::string text = std::string(kFirstLine) + std::to_string(version) + '\n';
    for (std::size_t i = 0; i < keyCount(version); ++i)
        text += std::string(kKeys[i]) + ' ' + values[i] + '\n';
    text += "end\n";
    return text;
}

GameTextReading readGameText(std::string_view text)
{
    if (text.size() > kLargestGameText)
        return fault(GameTextFault::TooLarge);
    const std::vector<std::string_view> lines = linesOf(text);
    if (lines.empty() || !lines[0].starts_with(kFirstLine))
        return fault(GameTextFault::NotAGame);
    const std::string_view version = lines[0].substr(kFirstLine.size());
    const auto versionNumber = readCount(version);
    if (!versionNumber || *versionNumber < 1)
        return fault(GameTextFault::Damaged, 1);
    if (*versionNumber > kVersion)
        return fault(GameTextFault::Newer);
    // Looked for before the keys are read, so a text that lost its end is reported as CutShort and
    // not as a damaged line.
    const auto endLine = std::find(lines.begin() + 1, lines.end(), "end");
    if (endLine == lines.end())
        return fault(GameTextFault::CutShort);

    GameRecord r;
    const auto lastLine = static_cast<std::size_t>(endLine - lines.begin());
    const std::size_t keys = keyCount(*versionNumber);
    for (std::size_t i = 0; i < keys; ++i) {
        const std::size_t index = i + 1;
        const int at = static_cast<int>(index) + 1;
        const std::string_view line = lines[index];
        // "moves" and "undone" may stand alone for no moves.
        const bool bare = line == kKeys[i] && (i == Moves || i == Undone);
        // Meeting the end line here means a key is missing, and returning keeps index within
        // lines. The space after the key is required, so "size-chosen yes" is not taken for
        // "size".
        if (index == lastLine ||
            (!bare && !(line.starts_with(kKeys[i]) && line.size() > kKeys[i].size() &&
                        line[kKeys[i].size()] == ' ')))
            return fault(GameTextFault::Damaged, at);
        const std::string_view value = bare ? "-" : line.substr(kKeys[i].size() + 1);
        bool good = true;
        switch (static_cast<Key>(i)) {
        case Size: {
            const auto size = readCount(value);
            good = size && value.size() == 1 && *size >= kSmallestSize && *size <= kLargestSize;
            if (good)
                r.dealt.size = *size;
            break;
        }
        case Deal:
            if (value != "none") {
                r.number = readDealNumber(value);
                // The size line has been read by now and must agree with the number's own size.
                // readDealNumber allows spaces around a number; a saved line may not have them.
                good = r.number && r.number->size == r.dealt.size &&
                       value.find_first_of(" \t\r") == std::string_view::npos;
            }
            break;
        case Board: {
            const auto board = readBoard(value, r.dealt.size);
            good = board.has_value();
            if (good) {
                // Replaces the whole state, size included. readBoard leaves the blank's cell
                // unset, so it is worked out here from the tile: index 15 on a board of size 4 is
                // cell 16. A board without a blank tile goes on as it is, and replay refuses it as
                // Unreachable.
                r.dealt = *board;
                const auto first = r.dealt.tiles.begin();
                const auto blank =
                    std::find(first, first + r.dealt.cells(), Tile(r.dealt.blankTile()));
                if (blank != first + r.dealt.cells())
                    r.dealt.blank = cellOf(static_cast<int>(blank - first) + 1, r.dealt.size);
            }
            break;
        }
        case Moves:
        case Undone: {
            auto moves = readMoves(value);
            good = moves.has_value();
            if (good)
                (i == Moves ? r.done : r.undone) = std::move(*moves);
            break;
        }
        case Tries:
        case Seconds: {
            const auto count = readCount(value);
            good = count.has_value();
            if (good && i == Tries) {
                r.tries = *count;
            } else if (good) {
                r.elapsed = *count;
            }
            break;
        }
        case Began: {
            const auto origin = std::find(kOrigins.begin(), kOrigins.end(), value);
            good = origin != kOrigins.end();
            if (good)
                r.origin = static_cast<GameOrigin>(origin - kOrigins.begin());
            break;
        }
        case Helped:
        case SizeChosen:
            good = value == "yes" || value == "no";
            (i == Helped ? r.computerPlayed : r.sizeChosen) = value == "yes";
            break;
        case Picture:
            if (value == "own") {
                r.picture.kind = PictureNote::Kind::Own;
            } else if (value == "pasted") {
                r.picture.kind = PictureNote::Kind::Pasted;
            } else if (value.starts_with("file ")) {
                r.picture.kind = PictureNote::Kind::File;
                const auto path = decodedPath(value.substr(5));
                good = path.has_value();
                if (good)
                    r.picture.path = *path;
            } else {
                good = false;
            }
            break;
        case Fit:
            good = value == "whole" || value == "natural";
            r.picture.fitWhole = value == "whole";
            break;
        case Part:
            r.picture.part = readSquare(value);
            good = r.picture.part.has_value();
            break;
        }
        if (!good)
            return fault(GameTextFault::Damaged, at);
    }
    // After the last key comes "end", then empty lines at most. In a version 1 text a part line
    // would stand where "end" must, and is reported as damaged.
    for (std::size_t index = keys + 1; index < lines.size(); ++index) {
        if (index == keys + 1 ? lines[index] != "end" : !lines[index].empty())
            return fault(GameTextFault::Damaged, static_cast<int>(index) + 1);
    }

    Replay replayed = replay(std::move(r));
    // Too few tries is a fault of the tries line itself: the text's second
    // line is the first key's.
    if (replayed.fault == GameTextFault::FewerTries)
        return fault(GameTextFault::Damaged, static_cast<int>(Tries) + 2);
    // For MoveNotPossible the number passed on is the move's, not a line's.
    return {replayed.fault, replayed.faultAt, std::move(replayed.game)};
}

} // namespace tessarine
