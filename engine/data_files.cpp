/*
 * Builds data file paths from the running program's folder and asks the file system only whether
 * they exist.
 */
#include "engine/data_files.h"

#include <system_error>

#include "tessarine_data.h"

namespace tessarine {

std::filesystem::path runningProgramFolder()
{
#ifdef __linux__
    std::error_code error;
    // With the error code a failed read does not throw; it falls through to the empty path.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return program.parent_path();
#endif
    return {};
}

std::filesystem::path solverTableFile(const std::filesystem::path& programFolder)
{
    const std::filesystem::path installed =
        (programFolder / TESSARINE_DATA_FROM_PROGRAM / TESSARINE_SOLVER_TABLES_NAME)
            .lexically_normal();
    const std::filesystem::path built =
        (programFolder / TESSARINE_BUILD_DATA_FROM_PROGRAM / TESSARINE_SOLVER_TABLES_NAME)
            .lexically_normal();
    std::error_code error;
    // The installed file wins when both exist. A failed check counts as absent.
    return std::filesystem::exists(installed, error) || !std::filesystem::exists(built, error)
               ? installed
               : built;
}

} // namespace tessarine
