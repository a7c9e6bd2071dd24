// The guarded reader: a helper process of the game's own that reads the
// kinds of picture whose decoders cannot be held to the reader's bound in the
// game's process (HEIC/HEIF, AVIF, lossless WebP), under hard limits.
#pragma once

#include <QString>
#include <QStringList>

namespace tessarine {

// The helper to run and the limits it runs under. The defaults are the
// game's; tests name a helper of their own, or tighter limits.
struct GuardedReader {
    // Empty: the one installed with the game, found from the game's folder.
    QString program;
    // All the helper may map, its code and libraries included.
    qint64 addressSpaceBytes = 1024LL * 1024 * 1024;
    // Processor time, all its threads together.
    int cpuSeconds = 20;
    // Time on the wall clock, from its start to its last byte.
    int wallMilliseconds = 30000;
    // Given to the helper after the request.
    QStringList extraArguments;
};

// Where the helper installed with the game is, whether it is there or not:
// beside the game as installed, or in the build folder the game was built in.
QString installedGuardedReader();

} // namespace tessarine
