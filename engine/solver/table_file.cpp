/*
 * Writes the 4 x 4 tables as a header followed by the raw bytes of each group's table, and reads
 * them back only when they match what this solver would write. The header is built in one place,
 * headerOf, so the writer emits it and the reader compares the file against it. The reader goes
 * from cheap checks to dear ones: the kind of file, the header, the size, the checksum, then the
 * tables' content. Whatever fails yields no tables and a reason in words, and no exception leaves
 * the reader.
 */
#include "engine/solver/table_file.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <fstream>
#include <new>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace tessarine::solving {

namespace {

namespace fs = std::filesystem;

constexpr std::array<char, 8> kMagic = {'T', 'e', 's', 's', '4', 'x', '4', '\n'};
// Every group's record has room for this many tile numbers, whatever its size, so the header's
// offsets are constants. A group may not have more tiles, or headerOf and holds would write past
// their arrays.
constexpr std::size_t kTileSlots = 8;
constexpr std::size_t kMagicEnd = kMagic.size();
constexpr std::size_t kVersionEnd = kMagicEnd + 4;
// Each group's record is its tile count (4), its slots and its table size (8). With three groups
// this is 12 + 4 + 3 * 20 = 76, and the checksum brings the header to 84 bytes. headerOf must
// append its fields to match.
constexpr std::size_t kTablesEnd =
    kVersionEnd + 4 + FourByFourHeuristic::kGroups * (4 + kTileSlots + 8);
constexpr std::size_t kHeaderSize = kTablesEnd + 8;

// Appends the low `size` bytes of value, lowest first whatever the machine's own order: 258 in 4
// bytes becomes 2, 1, 0, 0.
void put(std::vector<std::uint8_t>& bytes, std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// The inverse of put, for at most 8 bytes. It starts from the last byte, the highest, so each
// shift makes room for the next lower one: 2, 1, 0, 0 gives 258.
std::uint64_t get(const std::uint8_t* bytes, int size)
{
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | bytes[i];
    }
    return value;
}

// The header of this solver's tables, with the checksum given.
std::vector<std::uint8_t> headerOf(std::uint64_t checksum)
{
    std::vector<std::uint8_t> header(kMagic.begin(), kMagic.end());
    put(header, kTableFileVersion, 4);
    put(header, FourByFourHeuristic::kGroups, 4);
    for (int group = 0; group < FourByFourHeuristic::kGroups; ++group) {
        const auto tiles = FourByFourHeuristic::groupTiles(group);
        put(header, tiles.size(), 4);
        // Zeroed, so that unused slots have fixed bytes and two headers can be compared byte by
        // byte.
        std::array<std::uint8_t, kTileSlots> slots{};
        std::copy(tiles.begin(), tiles.end(), slots.begin());
        header.insert(header.end(), slots.begin(), slots.end());
        put(header, FourByFourHeuristic::tableSize(group), 8);
    }
    put(header, checksum, 8);
    return header;
}

// Each cost is the fewest moves of the group's tiles, so only their home
// placement costs nothing, and the search's end rests on that; no entry is
// left unreached.
bool holds(int group, std::span<const std::uint8_t> table)
{
    const auto tiles = FourByFourHeuristic::groupTiles(group);
    std::array<std::uint8_t, kTileSlots> home{};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // Tiles count from 1 and cells from 0: tile 1 is at home in cell 0.
        home[i] = static_cast<std::uint8_t>(tiles[i] - 1);
    }
    const std::uint32_t homeRank = placementRank(home.data(), static_cast<int>(tiles.size()));
    const auto zeros = std::count(table.begin(), table.end(), std::uint8_t{0});
    const bool unreached = std::find(table.begin(), table.end(), std::uint8_t{0xFF}) != table.end();
    return zeros == 1 && table[homeRank] == 0 && !unreached;
}

TableFileReading passedOver(std::string why)
{
    return {nullptr, std::move(why)};
}

std::string bytesText(std::uint64_t count)
{
    return std::to_string(count) + (count == 1 ? " byte" : " bytes");
}

TableFileReading read(const fs::path& file)
{
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    // Tested before error, which may be set for a missing file too and would give a vaguer reason.
    if (status.type() == fs::file_type::not_found) {
        return passedOver("there is no such file");
    }
    if (error) {
        return passedOver("it cannot be read: " + error.message());
    }
    if (fs::is_directory(status)) {
        return passedOver("it is a folder");
    }
    // Only a regular file has a size to rely on, and opening a pipe, say, could block.
    if (!fs::is_regular_file(status)) {
        return passedOver("it is not a regular file");
    }
    const std::uint64_t size = fs::file_size(file, error);
    if (error) {
        return passedOver("it cannot be read: " + error.message());
    }
    if (size == 0) {
        return passedOver("it is empty");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return passedOver("it cannot be opened");
    }

    const std::uint64_t expected = tableFileSize();
    const std::string cutShort =
        "it is cut short: " + bytesText(size) + " of the " + bytesText(expected) + " expected";
    std::array<std::uint8_t, kHeaderSize> header{};
    in.read(reinterpret_cast<char*>(header.data()),
            static_cast<std::streamsize>(std::min<std::uint64_t>(size, kHeaderSize)));
    const auto got = static_cast<std::size_t>(in.gcount());
    // Compares only the bytes that were read, so a file that ends inside the magic, after "Tess"
    // for instance, is reported as cut short and not as foreign.
    if (!std::equal(header.begin(), header.begin() + std::min(got, kMagicEnd), kMagic.begin())) {
        return passedOver("it is not a table file of this solver");
    }
    if (got < kHeaderSize) {
        return passedOver(cutShort);
    }
    // The checksum passed here does not matter: the comparison below stops at kTablesEnd, just
    // before it.
    const std::vector<std::uint8_t> ours = headerOf(0);
    // The version comes before the other fields and the size, since another version may differ in
    // both and should be named as the reason.
    if (const auto version = get(header.data() + kMagicEnd, 4); version != kTableFileVersion) {
        return passedOver("it is of version " + std::to_string(version) + ", not " +
                          std::to_string(kTableFileVersion));
    }
    if (!std::equal(header.begin() + kVersionEnd, header.begin() + kTablesEnd,
                    ours.begin() + kVersionEnd)) {
        return passedOver("it was made for other tables");
    }
    if (size < expected) {
        return passedOver(cutShort);
    }
    if (size > expected) {
        return passedOver("it is longer than its tables: " + bytesText(size) + ", not " +
                          bytesText(expected));
    }

    std::array<std::vector<std::uint8_t>, FourByFourHeuristic::kGroups> tables;
    std::uint64_t checksum = kChecksumStart;
    for (int group = 0; group < FourByFourHeuristic::kGroups; ++group) {
        auto& table = tables[static_cast<std::size_t>(group)];
        // Sized from this solver's own tables, never from a number in the file. The header and
        // file size already agree with it.
        table.resize(FourByFourHeuristic::tableSize(group));
        in.read(reinterpret_cast<char*>(table.data()), static_cast<std::streamsize>(table.size()));
        if (static_cast<std::size_t>(in.gcount()) != table.size()) {
            return passedOver(cutShort); // it shrank since its size was asked
        }
        // Carries the sum from one table into the next, in the order writeTableFile uses, so one
        // checksum covers them all.
        checksum = tableChecksum(checksum, table);
    }
    if (checksum != get(header.data() + kTablesEnd, 8)) {
        return passedOver("it is damaged: its checksum does not match");
    }
    // A matching checksum only shows that the bytes are those written; this looks at whether they
    // can be the costs the search relies on.
    for (int group = 0; group < FourByFourHeuristic::kGroups; ++group) {
        if (!holds(group, tables[static_cast<std::size_t>(group)])) {
            return passedOver("it is damaged: its tables are not the fewest moves");
        }
    }
    return {FourByFourHeuristic::fromTables(std::move(tables)), {}};
}

} // namespace

std::uint64_t tableFileSize()
{
    std::uint64_t size = kHeaderSize;
    for (int group = 0; group < FourByFourHeuristic::kGroups; ++group) {
        size += FourByFourHeuristic::tableSize(group);
    }
    return size;
}

// Takes the sum so far and returns the new one, so calls can be chained. Bytes are taken 8 at a
// time, with a shorter last word if need be: 11 bytes make a word of 8 and one of 3. Each call
// starts a new word, so both sides must split the data alike, here by group.
std::uint64_t tableChecksum(std::uint64_t sum, std::span<const std::uint8_t> bytes)
{
    auto mix = [&sum](std::uint64_t word) {
        // Multiplying by an odd number and folding the high bits down can both be undone, so a
        // change confined to one word always changes the sum. The fold is needed because a product
        // carries bits only upward.
        sum = (sum ^ word) * 0x9E3779B97F4A7C15ULL;
        sum ^= sum >> 29;
    };
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        mix(get(bytes.data() + i, 8));
    }
    if (i < bytes.size()) {
        // The missing high bytes count as zero, so zeros at the end of a short word leave no
        // trace; read() checks the length separately.
        mix(get(bytes.data() + i, static_cast<int>(bytes.size() - i)));
    }
    return sum;
}

// Goes over the tables twice, because the checksum stands in the header ahead of them; out is then
// written straight through, with no seeking. It must be a binary stream, or newline translation
// could alter the bytes.
bool writeTableFile(const FourByFourHeuristic& tables, std::ostream& out)
{
    std::uint64_t checksum = kChecksumStart;
    for (int group = 0; group < FourByFourHeuristic::kGroups; ++group) {
        checksum = tableChecksum(checksum, tables.table(group));
    }
    const std::vector<std::uint8_t> header = headerOf(checksum);
    out.write(reinterpret_cast<const char*>(header.data()),
              static_cast<std::streamsize>(header.size()));
    for (int group = 0; group < FourByFourHeuristic::kGroups; ++group) {
        const auto table = tables.table(group);
        out.write(reinterpret_cast<const char*>(table.data()),
                  static_cast<std::streamsize>(table.size()));
    }
    // Pushes out what is still buffered, so that a full disk, say, shows in the result. A stream
    // that has failed stays failed, so this one test covers every write above.
    out.flush();
    return static_cast<bool>(out);
}

// Turns whatever read() throws into a reading without tables, so the caller has a single kind of
// failure to handle.
TableFileReading readTableFile(const std::filesystem::path& file) noexcept
{
    // Saying why takes memory too: without it, the problem is left empty.
    auto saying = [](const char* why) noexcept {
        try {
            return passedOver(why);
        } catch (...) {
            return TableFileReading{};
        }
    };
    try {
        return read(file);
    } catch (const std::bad_alloc&) {
        return saying("there is not enough memory to read it");
    } catch (...) {
        return saying("it cannot be read");
    }
}

} // namespace tessarine::solving
