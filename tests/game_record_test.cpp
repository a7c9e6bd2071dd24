/*
 * Pins down three things: the boards that numbered deals give, the text a game is saved as, and
 * the replay that turns a record back into a playable board. The text tests start from two
 * constant texts and swap single lines with edited; readGameText answers with a fault and its
 * place, or with the record and the board it leads to, and writeGameText turns the record back
 * into text. The replay test damages a record directly, without a text between. Tables of rows
 * drive the larger tests, with SCOPED_TRACE telling which row failed.
 */
#include "engine/board.h"
#include "engine/deal_number.h"
#include "engine/game_record.h"
#include "engine/game_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/game_boards.h"

namespace tessarine {
namespace {

using test::tilesOf;

// ---- Deal numbers ----

// The fixed record: these numbers deal these boards in every later version.
TEST(DealNumbered, DealsTheSameBoardsAsEver)
{
    struct Row {
        DealNumber number;
        std::vector<int> tiles;
    };
    // Each board is listed with size * size as the blank. It can lie anywhere: in the first row 9
    // is the fifth tile, in the second the last. The seed 9999999999 does not fit in 32 bits, so a
    // seed cut to that width on the way would deal another board.
    const Row rows[] = {
        {{3, 0}, {2, 1, 4, 3, 9, 7, 5, 6, 8}},
        {{3, 2718281828}, {4, 8, 5, 3, 6, 7, 1, 2, 9}},
        {{4, 1}, {15, 3, 4, 9, 11, 12, 6, 1, 8, 14, 13, 16, 10, 2, 7, 5}},
        {{4, 9999999999}, {5, 2, 12, 13, 4, 3, 15, 7, 11, 10, 6, 14, 8, 1, 9, 16}},
        {{5, 31415}, {17, 7, 13, 1, 22, 24, 9,  3, 10, 23, 21, 5, 11,
                      15, 6, 14, 4, 16, 2,  12, 8, 18, 19, 20, 25}},
        {{6, 42}, {1,  21, 15, 29, 36, 11, 2,  3,  18, 13, 12, 26, 8,  34, 19, 28, 14, 30,
                   17, 10, 24, 20, 22, 32, 31, 16, 4,  7,  6,  5,  33, 23, 9,  27, 35, 25}},
        {{7, 1234567890}, {2,  29, 31, 46, 22, 3,  19, 15, 38, 34, 16, 48, 11, 23, 24, 28, 8,
                           40, 42, 10, 47, 12, 13, 30, 45, 41, 25, 1,  35, 4,  20, 37, 6,  39,
                           44, 9,  27, 21, 32, 36, 14, 17, 49, 18, 26, 43, 5,  7,  33}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(dealNumberText(row.number));
        const GameState state = dealNumbered(row.number);
        EXPECT_EQ(state.size, row.number.size);
        EXPECT_EQ(tilesOf(state), row.tiles);
        // The state holds the blank twice, as a cell and as a tile on the board, and the two must
        // agree.
        EXPECT_EQ(state.tileAt(state.blank), state.blankTile());
        EXPECT_EQ(state.tries, 0);
        EXPECT_EQ(state.elapsed, 0);
    }
}

TEST(DealNumberText, WritesTheSizeADashAndTheSeed)
{
    // The seed is written without leading zeros, so seed 0 is a single digit and the largest seed
    // has ten.
    EXPECT_EQ(dealNumberText({4, 2718281828}), "4-2718281828");
    EXPECT_EQ(dealNumberText({3, 0}), "3-0");
    EXPECT_EQ(dealNumberText({7, kLargestSeed}), "7-9999999999");
}

TEST(ReadDealNumber, TakesANumberWithSpacesAroundAndNothingElse)
{
    struct Row {
        const char* text;
        std::optional<DealNumber> number;
    };
    // Sizes run from 3 to 7, and the seed has one to ten digits. It is the digits that are
    // counted, not the value: 7-0000000001 is seed 1, while 4-00000000001, also 1 but with eleven
    // digits, is refused. White space may stand around the number but not within it. The en dash's
    // literal is split in two because a hex escape takes every hex digit after it, and the 1 would
    // become part of \x93.
    const Row rows[] = {
        {"4-2718281828", DealNumber{4, 2718281828}},
        {"  3-0 ", DealNumber{3, 0}},
        {"\t6-42\r\n", DealNumber{6, 42}},
        {"7-0000000001", DealNumber{7, 1}},
        {"5-9999999999", DealNumber{5, kLargestSeed}},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"4", std::nullopt},
        {"4-", std::nullopt},
        {"-1", std::nullopt},
        {"-4-1", std::nullopt},
        {"+4-1", std::nullopt},
        {"4-+1", std::nullopt},
        {"4--1", std::nullopt},
        {"4 -1", std::nullopt},
        {"4- 1", std::nullopt},
        {"4-27 18", std::nullopt},
        {"2-1", std::nullopt},
        {"8-1", std::nullopt},
        {"4-12345678901", std::nullopt},
        {"4-00000000001", std::nullopt},
        {"4-1x", std::nullopt},
        {"x-1", std::nullopt},
        {"4-1-1", std::nullopt},
        {"4\xE2\x80\x93"
         "1",
         std::nullopt}, // an en dash
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << '"' << row.text << '"');
        EXPECT_EQ(readDealNumber(row.text), row.number);
    }
}

TEST(NumberedRandom, DrawsAreFixedByTheSeedAloneAndLieInUnitRange)
{
    // Also part of the fixed record: the first draws from seed 0.
    NumberedRandom zero;
    // Hexadecimal literals give the floats bit for bit, so exact comparison is right here; the
    // first draw is about 0.883. Any change in how a draw is made from the seed shows up in these
    // three lines.
    EXPECT_EQ(zero.next(), 0x1.c4415p-1f);
    EXPECT_EQ(zero.next(), 0x1.b9e278p-2f);
    EXPECT_EQ(zero.next(), 0x1.b1174p-6f);

    NumberedRandom first(2718281828);
    NumberedRandom second(1);
    // One draw moves this generator on, so that seed() below has a used state to replace.
    second.next();
    second.seed(2718281828); // starts again: what came before does not count
    NumberedRandom other(2718281829);
    int sameAsNeighbour = 0;
    for (int i = 0; i < 10'000; ++i) {
        const float r = first.next();
        // ASSERT ends the test at the first bad draw instead of reporting thousands.
        ASSERT_EQ(r, second.next()) << "draw " << i;
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        // Scaled by 2^24 a draw must be a whole number, so each is a multiple of 2^-24. A float
        // holds all such values below 1 exactly, and rounding can never lift a draw to 1.
        ASSERT_EQ(std::ldexp(r, 24), std::floor(std::ldexp(r, 24))) << "not 24 bits: " << r;
        sameAsNeighbour += r == other.next();
    }
    // Two unrelated draws agree about once in 2^24, so 10,000 pairs should give hardly one match.
    // The limit of 10 allows for chance but not for seeds next to each other running alike.
    EXPECT_LT(sameAsNeighbour, 10);
}

TEST(FreshSeed, LiesInRangeAndDiffers)
{
    const std::uint64_t a = freshSeed();
    const std::uint64_t b = freshSeed();
    EXPECT_LE(a, kLargestSeed);
    EXPECT_LE(b, kLargestSeed);
    // The range holds 10,000,000,000 seeds, 0 included, so two equal ones in a row are a far
    // likelier sign of a source that repeats than of chance.
    EXPECT_NE(a, b);
}

// ---- Game texts ----

// A 3x3 deal with the blank bottom right: Down and Right are its moves.
constexpr const char* kFreshText = "Tessarine game 1\n"
                                   "size 3\n"
                                   "deal 3-2718281828\n"
                                   "board 4 8 5 3 6 7 1 2 9\n"
                                   "moves -\n"
                                   "undone -\n"
                                   "tries 0\n"
                                   "seconds 0\n"
                                   "began fresh\n"
                                   "helped no\n"
                                   "size-chosen no\n"
                                   "picture own\n"
                                   "fit whole\n"
                                   "end\n";

// Played D R D L, then L and D taken back: D is the next to make again.
constexpr const char* kMidGameText = "Tessarine game 1\n"
                                     "size 3\n"
                                     "deal 3-2718281828\n"
                                     "board 4 8 5 3 6 7 1 2 9\n"
                                     "moves DR\n"
                                     "undone LD\n"
                                     "tries 6\n"
                                     "seconds 95\n"
                                     "began restarted\n"
                                     "helped yes\n"
                                     "size-chosen yes\n"
                                     "picture pasted\n"
                                     "fit whole\n"
                                     "end\n";

// Lines are counted in the text as given: taking one out or putting two in its place does not
// shift the numbers of the other edits.
struct Edit {
    int line;         // from 1
    // An empty text is not the same as null: it leaves an empty line in place.
    const char* text; // null: the line taken out
};

// The text with some of its lines put in place of others.
std::string edited(std::string_view text, std::initializer_list<Edit> edits)
{
    std::string result;
    for (int number = 1; !text.empty(); ++number) {
        // The text must end with a line end. Without one, find gives npos, npos + 1 wraps to 0,
        // and the loop would never shorten the text.
        const auto end = text.find('\n') + 1;
        // The first edit for a line wins, and an edit past the last line does nothing.
        const Edit* edit = std::find_if(edits.begin(), edits.end(),
                                        [number](const Edit& e) { return e.line == number; });
        if (edit == edits.end())
            result += text.substr(0, end);
        else if (edit->text)
            result += std::string(edit->text) + '\n';
        text.remove_prefix(end);
    }
    return result;
}

// The mid-game with a square of its picture chosen, the line that needs
// version 2.
std::string partText(const char* square = "part 120 40 1800")
{
    const std::string fitThenPart = std::string("fit whole\n") + square;
    return edited(kMidGameText, {{1, "Tessarine game 2"}, {13, fitThenPart.c_str()}});
}

std::string withCrlf(std::string_view text)
{
    std::string result;
    for (const char c : text)
        result += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return result;
}

TEST(GameText, MidGameReadsAsPlayed)
{
    const GameTextReading reading = readGameText(kMidGameText);
    // Both are ASSERTs because the lines below look inside reading.game, which must hold a value.
    ASSERT_EQ(reading.fault, GameTextFault::None);
    ASSERT_TRUE(reading.game);
    const GameRecord& record = reading.game->record;
    // Boards are listed column by column, each from the top, so the deal's columns are 4 8 5, 3 6
    // 7 and 1 2 9. A direction tells where a tile slides, and the blank goes the other way. Down
    // slides 2 into the corner and Right slides 6 to where 2 was, which leaves 4 8 5, 3 9 7 and 1
    // 6 2.
    const GameState& now = reading.game->now;
    EXPECT_EQ(record.number, (DealNumber{3, 2718281828}));
    EXPECT_EQ(record.dealt, dealNumbered({3, 2718281828}));
    using enum Direction;
    EXPECT_EQ(record.done, (std::vector<Direction>{Down, Right}));
    // Kept as a stack in the order of the text, so the move at the back, Down, is made again
    // before Left.
    EXPECT_EQ(record.undone, (std::vector<Direction>{Left, Down}));
    EXPECT_EQ(record.tries, 6);
    EXPECT_EQ(record.elapsed, 95);
    EXPECT_EQ(record.origin, GameOrigin::Restarted);
    EXPECT_TRUE(record.computerPlayed);
    EXPECT_TRUE(record.sizeChosen);
    EXPECT_EQ(record.picture.kind, PictureNote::Kind::Pasted);
    // The blank went up from the corner, then left, to the middle.
    EXPECT_EQ(tilesOf(now), (std::vector<int>{4, 8, 5, 3, 9, 7, 1, 6, 2}));
    EXPECT_EQ(now.blank, (Cell{2, 2}));
    EXPECT_EQ(now.tries, 6);
    EXPECT_EQ(now.elapsed, 95);
    EXPECT_EQ(reading.game->done.size(), 2u);
    ASSERT_EQ(reading.game->undone.size(), 2u);
    EXPECT_EQ(reading.game->undone.back().direction, Down) << "Redo makes the last first";
}

TEST(GameText, SoundTextsComeBackExactly)
{
    struct Row {
        const char* name;
        std::string text;
        std::string written; // as written again; empty: the text itself
    };
    const std::string fresh = kFreshText;
    // Reading is laxer than writing. Where the third column is filled, the text is accepted but
    // comes back in the one form the writer uses: plain line ends, a dash for no moves, upper-case
    // hex, a line end after the last line, and version 1 where no part is chosen.
    const Row rows[] = {
        {"a fresh start", fresh, ""},
        {"mid-game, with moves to take back and to make again", kMidGameText, ""},
        {"a file with a space, a newline, a percent sign and a byte outside UTF-8",
         edited(kMidGameText, {{12, "picture file /home/a%20b/%0A%25%FFx.png"}}), ""},
        {"opened, no deal number, at its natural size",
         edited(kFreshText, {{3, "deal none"}, {9, "began opened"}, {13, "fit natural"}}), ""},
        {"a numbered deal", edited(kFreshText, {{9, "began numbered"}}), ""},
        {"CRLF line ends", withCrlf(kMidGameText), kMidGameText},
        {"moves alone for none", edited(kFreshText, {{5, "moves"}, {6, "undone"}}), fresh},
        {"lower-case hex in a path", edited(kFreshText, {{12, "picture file caf%c3%a9"}}),
         edited(kFreshText, {{12, "picture file caf%C3%A9"}})},
        {"no line end after end", fresh.substr(0, fresh.size() - 1), fresh},
        {"a chosen part of the picture", partText(), ""},
        {"a part at the picture's corner, one pixel", partText("part 0 0 1"), ""},
        {"a version 2 text's part taken out: written as version 1",
         edited(partText(), {{1, "Tessarine game 1"}, {14, nullptr}}), kMidGameText},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const GameTextReading reading = readGameText(row.text);
        // A row with a fault ends the test here, before the missing game is used.
        ASSERT_EQ(reading.fault, GameTextFault::None) << "at " << reading.faultAt;
        EXPECT_EQ(writeGameText(reading.game->record),
                  row.written.empty() ? row.text : row.written);
    }
}

TEST(GameText, FaultsAreFoundAndPlaced)
{
    struct Row {
        const char* name;
        std::string text;
        GameTextFault fault;
        // For Damaged this is the line, for MoveNotPossible the move, both from 1. Moves DRUU
        // bring the blank to the middle with D and R, the first U takes it to the bottom row, and
        // the second U finds no tile below it, so the place is 4. Moves to be made again are
        // counted on after those done.
        int at; // 0 where no place is given
    };
    using enum GameTextFault;
    std::string tooLarge = kMidGameText;
    // One byte past the limit, so that the row tests the limit itself and not just some huge text.
    tooLarge.resize(kLargestGameText + 1, '\n');
    const std::string mid = kMidGameText;
    const Row rows[] = {
        {"over the largest size", tooLarge, TooLarge, 0},
        {"another program's text", "Tessarine settings 1\nsize 3\nend\n", NotAGame, 0},
        {"nothing at all", "", NotAGame, 0},
        {"a later version", "Tessarine game 3\nwhatever it holds\n", Newer, 0},
        {"cut after a line", mid.substr(0, mid.find("fit")), CutShort, 0},
        {"cut inside a line", mid.substr(0, mid.find("ed yes")), CutShort, 0},
        {"a version that is no number", edited(mid, {{1, "Tessarine game one"}}), Damaged, 1},
        {"a size out of range", edited(mid, {{2, "size 8"}}), Damaged, 2},
        {"a deal number of another size", edited(mid, {{3, "deal 4-2718281828"}}), Damaged, 3},
        {"a tile too few", edited(mid, {{4, "board 4 8 5 3 6 7 1 2"}}), Damaged, 4},
        {"a tile that is no number", edited(mid, {{4, "board 4 8 5 3 6 7 1 2 x"}}), Damaged, 4},
        {"a letter that is no move", edited(mid, {{5, "moves DX"}}), Damaged, 5},
        {"a lower-case move", edited(mid, {{6, "undone ld"}}), Damaged, 6},
        {"negative tries", edited(mid, {{7, "tries -1"}}), Damaged, 7},
        {"fewer tries than moves", edited(mid, {{7, "tries 1"}}), Damaged, 7},
        {"tries beyond the count's range", edited(mid, {{7, "tries 2147483648"}}), Damaged, 7},
        {"seconds beyond the count's range", edited(mid, {{8, "seconds 99999999999"}}), Damaged, 8},
        {"lines out of order", edited(mid, {{9, "helped yes"}, {10, "began restarted"}}), Damaged,
         9},
        {"a line missing", edited(mid, {{11, nullptr}}), Damaged, 11},
        {"a bad percent sign", edited(mid, {{12, "picture file a%G1"}}), Damaged, 12},
        {"a percent sign cut short", edited(mid, {{12, "picture file a%2"}}), Damaged, 12},
        {"a space not encoded", edited(mid, {{12, "picture file a b"}}), Damaged, 12},
        {"a nul that would cut the path short",
         edited(mid, {{12, "picture file photo.jpg%00/../../../etc/shadow"}}), Damaged, 12},
        {"an unknown fit", edited(mid, {{13, "fit stretched"}}), Damaged, 13},
        {"a line after the end", mid + "more\n", Damaged, 15},
        {"version 2 without its part", edited(partText(), {{14, nullptr}}), Damaged, 14},
        {"a part in a version 1 text", edited(partText(), {{1, "Tessarine game 1"}}), Damaged, 14},
        {"a part of two numbers", partText("part 120 40"), Damaged, 14},
        {"a part of four numbers", partText("part 1 2 3 4"), Damaged, 14},
        {"a part with no side", partText("part 120 40 0"), Damaged, 14},
        {"a part left of the picture", partText("part -1 40 1800"), Damaged, 14},
        {"a part with a double space", partText("part 120  40 1800"), Damaged, 14},
        {"a part that is none", partText("part none"), Damaged, 14},
        {"a tile twice", edited(mid, {{3, "deal none"}, {4, "board 4 8 5 3 6 7 1 1 9"}}),
         Unreachable, 0},
        {"two tiles swapped", edited(mid, {{3, "deal none"}, {4, "board 4 8 5 3 6 7 2 1 9"}}),
         Unreachable, 0},
        {"a move off the board", edited(mid, {{5, "moves DRUU"}}), MoveNotPossible, 4},
        // Made again in stack order, D first, the second L leaves the board:
        // numbered after the two done moves.
        {"a move taken back that cannot be made again", edited(mid, {{6, "undone LLD"}}),
         MoveNotPossible, 5},
        {"the moves solve it",
         edited(
             mid,
             {{3, "deal none"}, {4, "board 1 2 3 4 5 6 7 9 8"}, {5, "moves U"}, {6, "undone -"}}),
         AlreadyWon, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const GameTextReading reading = readGameText(row.text);
        EXPECT_EQ(reading.fault, row.fault);
        EXPECT_EQ(reading.faultAt, row.at);
    }
}

TEST(GameText, APathOfAnyBytesComesBack)
{
    GameRecord record = readGameText(kFreshText).game->record;
    // The bytes beyond plain text are a space, a newline, a percent sign, one byte that is not
    // UTF-8 and two control characters. Each comes out as a percent sign and two hex digits, while
    // the slashes, the dot and the tilde stay as they are.
    record.picture = {PictureNote::Kind::File, "/tmp/a b\n%\xFF\x01\x7F~.png", false, {}};
    const std::string text = writeGameText(record);
    // The line ends on both sides make this match the whole line, so nothing may stand before or
    // after the path.
    EXPECT_NE(text.find("\npicture file /tmp/a%20b%0A%25%FF%01%7F~.png\n"), std::string::npos)
        << text;
    const GameTextReading reading = readGameText(text);
    ASSERT_EQ(reading.fault, GameTextFault::None) << "at " << reading.faultAt;
    ASSERT_TRUE(reading.game);
    EXPECT_EQ(reading.game->record, record);
}

TEST(GameText, AChosenPartComesBackAsVersion2AndNoPartAsVersion1)
{
    GameRecord record = readGameText(kFreshText).game->record;
    // The square is written in the order of its fields: 7 0 980, with the side last. The false
    // before it comes out as fit natural.
    record.picture = {PictureNote::Kind::File, "/tmp/photo.jpg", false, PictureSquare{7, 0, 980}};
    const std::string text = writeGameText(record);
    EXPECT_TRUE(text.starts_with("Tessarine game 2\n")) << text;
    EXPECT_NE(text.find("\nfit natural\npart 7 0 980\nend\n"), std::string::npos) << text;
    const GameTextReading reading = readGameText(text);
    ASSERT_EQ(reading.fault, GameTextFault::None) << "at " << reading.faultAt;
    ASSERT_TRUE(reading.game);
    EXPECT_EQ(reading.game->record, record);

    // Only the part goes; the rest of the record stays, so the change of version below comes from
    // the part alone.
    record.picture.part.reset();
    const std::string plain = writeGameText(record);
    EXPECT_TRUE(plain.starts_with("Tessarine game 1\n")) << plain;
    // Searches the whole text, the path included, so the file name chosen above must not contain
    // this word.
    EXPECT_EQ(plain.find("part"), std::string::npos) << plain;
    EXPECT_EQ(readGameText(plain).game->record, record);
}

// Every record reaches a board through one replay, with a saved text's
// checks, whoever made it.
TEST(Replay, FindsWhatEveryRecordThatCannotBePlayedBreaks)
{
    // The starting point for every row: Down and Right done, Left and Down taken back, 6 tries.
    const GameRecord sound = readGameText(kMidGameText).game->record;
    struct Row {
        const char* name;
        std::function<void(GameRecord&)> damage;
        GameTextFault fault;
        // The number of the move at fault, from 1, and 0 for the other faults, whose rows leave it
        // out.
        int at = 0;
    };
    const Row rows[] = {
        {"sound", [](GameRecord&) {}, GameTextFault::None},
        {"a move off the board",
         [](GameRecord& r) {
             // The two moves already done leave the blank in the middle. The first Up takes it to
             // the bottom row, and the second, the fourth move in all, has no tile below the blank
             // to slide.
             r.done.push_back(Direction::Up);
             r.done.push_back(Direction::Up);
         },
         GameTextFault::MoveNotPossible, 4},
        {"a move taken back that cannot be made again",
         [](GameRecord& r) {
             // The done moves count as 1 and 2. The first Up made again is move 3 and works; the
             // second is move 4 and leaves the board.
             r.undone = {Direction::Up, Direction::Up, Direction::Up};
         },
         GameTextFault::MoveNotPossible, 4},
        {"a tile twice", [](GameRecord& r) { r.dealt.tiles[0] = r.dealt.tiles[1]; },
         GameTextFault::Unreachable},
        {"the blank elsewhere than its tile",
         [](GameRecord& r) {
             // Cells count from 1, so this names the top left corner, while tile 9 is still in the
             // bottom right one.
             r.dealt.blank = {1, 1};
         },
         GameTextFault::Unreachable},
        {"two tiles traded", [](GameRecord& r) { std::swap(r.dealt.tiles[0], r.dealt.tiles[1]); },
         GameTextFault::Unreachable},
        {"a size out of range", [](GameRecord& r) { r.dealt.size = 8; },
         GameTextFault::Unreachable},
        {"fewer tries than moves", [](GameRecord& r) { r.tries = 1; }, GameTextFault::FewerTries},
        {"negative tries", [](GameRecord& r) { r.tries = -1; }, GameTextFault::FewerTries},
        {"won already",
         [](GameRecord& r) {
             // The deal is one Down away from solved, so the single Up done solves it. The moves
             // taken back are cleared, which leaves the win as the only thing to find.
             r.dealt = test::afterMoves(3, {Direction::Down});
             r.done = {Direction::Up};
             r.undone.clear();
         },
         GameTextFault::AlreadyWon},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new copy for each row, so that one row's damage does not carry over into the next.
        GameRecord record = sound;
        row.damage(record);
        const Replay replayed = replay(record);
        EXPECT_EQ(replayed.fault, row.fault);
        EXPECT_EQ(replayed.faultAt, row.at);
        // A game comes back exactly when there is no fault, so a caller may test either one.
        EXPECT_EQ(replayed.game.has_value(), row.fault == GameTextFault::None);
    }
}

} // namespace
} // namespace tessarine
