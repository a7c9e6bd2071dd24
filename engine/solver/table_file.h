#pragma once

// The 4 x 4 tables as a file, made when the program is built and read when
// the tables are first needed: milliseconds, where building them takes
// seconds.
//
// The file is a header and the three tables, in group order, one byte an
// entry. The header holds, little-endian: the magic "Tess4x4\n", the
// version, the number of tables, then for each its tiles' count, the tiles
// (eight bytes, unused ones 0) and its entries' count, and last a checksum of
// the tables. A file is read only when every field is what this solver's
// tables have and the file is exactly as long as they make it; the size is
// known before anything is allocated.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <span>
#include <string>

#include "engine/solver/pattern_database.h"

namespace tessarine::solving {

// Raised whenever the file's layout or the tables' meaning changes.
inline constexpr std::uint32_t kTableFileVersion = 1;

// The size in bytes of a good file.
std::uint64_t tableFileSize();

// The checksum the header carries: every eight bytes (little-endian) are
// mixed in by steps that can be undone, so any one of them changed changes
// it.
std::uint64_t tableChecksum(std::uint64_t sum, std::span<const std::uint8_t> bytes);
inline constexpr std::uint64_t kChecksumStart = 0x54657373'61726E65ULL;

// Writes the tables as a file; false when the stream fails.
bool writeTableFile(const FourByFourHeuristic& tables, std::ostream& out);

struct TableFileReading {
    std::shared_ptr<const FourByFourHeuristic> tables; // null when passed over
    std::string problem;                               // why it was passed over, in plain words
};

// Reads the file, or says why it cannot be trusted: missing, a folder, empty,
// not a table file, another version, made for other tables, cut short, too
// long or damaged. Never throws: running out of memory is a problem too.
TableFileReading readTableFile(const std::filesystem::path& file) noexcept;

} // namespace tessarine::solving
