#include "pictures/qt_warnings.h"

#include <QString>

#include <atomic>
#include <mutex>

namespace tessarine::pictures {

namespace {

// The handler is Qt's, one for the process: it is installed while any
// catcher lives on any thread, and the one before it is kept to pass on to.
struct SharedHandler {
    std::mutex mutex;
    int catchers = 0;
    std::atomic<QtMessageHandler> previous = nullptr;
};

SharedHandler& sharedHandler()
{
    static SharedHandler shared;
    return shared;
}

thread_local QtWarningCatcher* tInnermost = nullptr;

} // namespace

void catchWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (tInnermost != nullptr && (type == QtWarningMsg || type == QtCriticalMsg)) {
        tInnermost->caught_ = true;
        return;
    }
    if (const QtMessageHandler previous = sharedHandler().previous.load())
        previous(type, context, message);
}

QtWarningCatcher::QtWarningCatcher() : outer_(tInnermost)
{
    SharedHandler& shared = sharedHandler();
    {
        const std::lock_guard lock(shared.mutex);
        if (shared.catchers++ == 0) {
            const QtMessageHandler previous = qInstallMessageHandler(catchWarning);
            // Qt returns its default handler when none was installed.
            shared.previous = previous != catchWarning ? previous : nullptr;
        }
    }
    tInnermost = this;
}

QtWarningCatcher::~QtWarningCatcher()
{
    tInnermost = outer_;
    SharedHandler& shared = sharedHandler();
    const std::lock_guard lock(shared.mutex);
    if (--shared.catchers == 0) {
        const QtMessageHandler current = qInstallMessageHandler(shared.previous.load());
        // A handler installed over ours since stays.
        if (current != catchWarning)
            qInstallMessageHandler(current);
    }
}

} // namespace tessarine::pictures
