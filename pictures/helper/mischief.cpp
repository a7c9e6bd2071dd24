/*
 * Compares the first argument with a fixed list of names and runs the one branch that matches.
 * Some branches write raw protocol records or plain bytes to standard output, others use up a
 * resource or make a single system call. An empty list returns to the caller, while a name that
 * matches nothing falls through to the same exit code 120 as a call that came back.
 */
#include "pictures/helper/mischief.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "pictures/guarded_protocol.h"

namespace tessarine::pictures {

namespace {

void writeOut(const void* data, std::size_t size)
{
    // The result is dropped, so a short or failed write is neither retried nor reported.
    [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, data, size);
}

[[noreturn]] void allocateForEver()
{
    std::vector<char*> held;
    for (;;) {
        char* block = new char[1024 * 1024];
        // Writing to the block makes the kernel back it with real memory, not just reserve
        // addresses.
        std::memset(block, 1, 1024 * 1024);
        held.push_back(block);
    }
}

} // namespace

void misbehave(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return;
    const QString& what = arguments.first();
    if (what == QLatin1String("crash")) {
        ::raise(SIGSEGV);
    } else if (what == QLatin1String("spin")) {
        // Volatile makes each turn an access the compiler must keep; an empty endless loop could
        // be removed.
        volatile unsigned long turns = 0;
        for (;;)
            turns = turns + 1;
    } else if (what == QLatin1String("hang")) {
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    } else if (what == QLatin1String("allocate")) {
        allocateForEver();
    } else if (what == QLatin1String("size-then-allocate")) {
        SizeRecord size;
        size.width = 8000;
        size.height = 6000;
        writeOut(&size, sizeof size);
        allocateForEver();
    } else if (what == QLatin1String("garbage")) {
        const char noise[] = "GIF89a, or so it says: no answer at all";
        writeOut(noise, sizeof noise);
        ::_exit(0);
    } else if (what == QLatin1String("flood")) {
        std::vector<char> block(64 * 1024, 'x');
        for (;;)
            writeOut(block.data(), block.size());
    } else if (what == QLatin1String("wrong-size")) {
        SizeRecord size;
        size.width = 300;
        size.height = 300;
        ResultRecord result;
        result.width = result.height = 20;
        // 20 × 20 pixels of four bytes, 1600 in all: in step with the result record, but not with
        // the 300 × 300 announced before it.
        std::vector<char> pixels(20 * 20 * 4, '\xFF');
        writeOut(&size, sizeof size);
        writeOut(&result, sizeof result);
        writeOut(pixels.data(), pixels.size());
        ::_exit(0);
    } else if (what == QLatin1String("open")) {
        ::open("/etc/hostname", O_RDONLY | O_CLOEXEC);
    } else if (what == QLatin1String("socket")) {
        ::socket(AF_INET, SOCK_STREAM, 0);
    } else if (what == QLatin1String("execve")) {
        char* const none[] = {nullptr};
        ::execve("/bin/true", none, none);
    } else if (what == QLatin1String("fork")) {
        ::syscall(SYS_clone, SIGCHLD, 0, 0, 0, 0);
    }
    // A forbidden call that was let through ends here, as no other does.
    ::_exit(120);
}

} // namespace tessarine::pictures
