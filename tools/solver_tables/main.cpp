// make-solver-tables: builds the solver's 4 x 4 tables and writes them to
// the file named, which the game reads when a player first wants help.
//
// The file appears whole or not at all: it is written under another name
// and renamed, so that a run cut short never leaves a file the build would
// take for done.

#include "engine/solver/pattern_database.h"
#include "engine/solver/table_file.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("Usage: make-solver-tables FILE\n", stderr);
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path file = argv[1];
    fs::path part = file;
    part += ".part";
    try {
        const auto tables = tessarine::solving::FourByFourHeuristic::build({});
        {
            std::ofstream out(part, std::ios::binary | std::ios::trunc);
            if (!out || !tessarine::solving::writeTableFile(*tables, out)) {
                std::fprintf(stderr, "make-solver-tables: cannot write %s\n",
                             part.string().c_str());
                return 1;
            }
        }
        fs::rename(part, file);
    } catch (const std::exception& e) {
        std::error_code ignored;
        fs::remove(part, ignored);
        std::fprintf(stderr, "make-solver-tables: %s\n", e.what());
        return 1;
    }
    return 0;
}
