// Permissions bind every user but the superuser, and CI runs the tests as
// root. A test that locks a file away takes an ordinary user's identity for
// as long as one of these lives: the real and effective user and group, which
// the system checks every file access against, for every thread of the process
// (the window reads pictures on threads of its own), after the folder the
// test works in is handed to that user. The superuser's identity comes back
// at the end. Where the tests run as an ordinary user already, it changes
// nothing.
//
// Taken in the process rather than in a child run as another user, so that
// the very code under test meets the lock, with no other package, namespace
// or mount needed; a folder where a file is expected or a FIFO would be
// other errors, which have tests of their own.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace tessarine::test {

class AsOrdinaryUser {
public:
    explicit AsOrdinaryUser(const std::filesystem::path& folder)
    {
        if (geteuid() != 0)
            return;
        const passwd* nobody = getpwnam("nobody");
        const uid_t user = nobody ? nobody->pw_uid : 65534;
        const gid_t group = nobody ? nobody->pw_gid : 65534;
        if (!handOver(folder, user, group))
            return;
        // The real identity too, which access() checks; the saved one stays
        // the superuser's, to come back to.
        if (setresgid(group, group, 0) != 0) {
            problem_ = std::string("cannot take an ordinary group: ") + std::strerror(errno);
            return;
        }
        if (setresuid(user, user, 0) != 0) {
            problem_ = std::string("cannot take an ordinary user: ") + std::strerror(errno);
            [[maybe_unused]] const int group = setresgid(0, 0, 0);
            return;
        }
        taken_ = true;
    }
    ~AsOrdinaryUser()
    {
        if (taken_) {
            // The user first: only the superuser may take back group 0.
            [[maybe_unused]] const int user = setresuid(0, 0, 0);
            [[maybe_unused]] const int group = setresgid(0, 0, 0);
        }
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

    // Why the identity could not be taken; "" when it was, or was not needed.
    const std::string& problem() const { return problem_; }

private:
    bool handOver(const std::filesystem::path& folder, uid_t user, gid_t group)
    {
        std::error_code error;
        if (lchown(folder.c_str(), user, group) != 0) {
            problem_ = "cannot hand " + folder.string() + " over: " + std::strerror(errno);
            return false;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
            if (lchown(entry.path().c_str(), user, group) != 0) {
                problem_ =
                    "cannot hand " + entry.path().string() + " over: " + std::strerror(errno);
                return false;
            }
        }
        if (error)
            problem_ = "cannot hand " + folder.string() + " over: " + error.message();
        return !error;
    }

    bool taken_ = false;
    std::string problem_;
};

} // namespace tessarine::test
