// Running the guarded reader, as the game does; not part of the library's
// interface.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <stop_token>

#include "pictures/guarded_protocol.h"

namespace tessarine::pictures {

// How a run of the helper ended, and what it wrote.
struct HelperRun {
    enum class End {
        Exited,        // by itself: status is its exit status
        Signalled,     // killed by a signal: status is the signal
        TooMuchOutput, // it wrote more than it may, and was killed
        OutOfTime,     // the wall clock ran out, and it was killed
        Abandoned,     // the stop was asked for, and it was killed
        NotStarted,    // status is the reason, an errno
    };
    End end = End::NotStarted;
    int status = 0;
    QByteArray answer;
    qint64 peakResidentBytes = 0; // the helper's high-water mark, once waited for
};

// Runs program with the arguments, the file open as its standard input and a
// pipe as its standard output, and no environment. Returns once it has ended
// and been waited for: nothing is left running, whatever it did.
HelperRun runHelper(const QString& program, const QStringList& arguments, int file,
                    qint64 mostBytes, int wallMilliseconds, std::stop_token stop);

// Reads a picture of that kind with the guarded reader the request names.
Decoded readGuarded(QIODevice& device, GuardedKind kind, const PictureRequest& request);

} // namespace tessarine::pictures
