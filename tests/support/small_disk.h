// A disk of the test's own that can be filled: a small tmpfs, mounted in a
// mount namespace of the process's own (as the superuser, or in a user
// namespace of its own as anyone else), so that the system itself refuses a
// write for want of space. Where the system allows neither, the process's
// file-size limit makes the writes fail in the same place instead. Set up
// at the very start of main, before any thread.
#pragma once

#include <QString>

namespace tessarine::test {

class SmallDisk {
public:
    // Mounts it, or takes the limit in its place; TMPDIR then points there.
    static void setUp();
    // The folder on it.
    static QString folder();
    // Whether it is a real full disk, whose writes fail with ENOSPC; a file
    // too large otherwise.
    static bool isReal();
    // The error a write meets while it is full.
    static int fullError();

    // Fills it for as long as one lives.
    class Full {
    public:
        Full();
        ~Full();
        Full(const Full&) = delete;
        Full& operator=(const Full&) = delete;
    };
};

} // namespace tessarine::test
