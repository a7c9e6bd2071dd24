// What the guarded reader gives up before it reads a byte of the file.
#pragma once

#include <cstdint>

namespace tessarine::pictures {

// Sets the process's hard limits: address space, processor time (SIGXCPU at
// cpuSeconds, SIGKILL a second later), no files written, no core dumped, a
// few descriptors.
bool limitProcess(std::int64_t addressSpaceBytes, int cpuSeconds);

// Closes every descriptor but standard input, output and error, asks to be
// killed with its parent, and takes no new privileges.
bool closeEverythingElse();

// Installs the system call filter: what decoding in memory, writing to the
// pipe and running threads need, and nothing else. Any other call (opening a
// file, a socket, running a program, a new process) kills the process.
bool confine();

} // namespace tessarine::pictures
