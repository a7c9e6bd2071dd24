#pragma once

// Where the files the game ships are found, for the game and its tools
// alike: from the folder of the running program, installed or in the
// folder it was built in. Plain C++, no Qt.

#include <filesystem>

namespace tessarine {

// The folder of the running program, or empty where the system does not
// say.
std::filesystem::path runningProgramFolder();

// The solver's 4 x 4 tables for a program in programFolder: where the game
// is installed, or else in the build folder the program was built in. Only
// looked for, not read: the installed path when neither is there.
std::filesystem::path solverTableFile(const std::filesystem::path& programFolder);

} // namespace tessarine
