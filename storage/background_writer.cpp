#include "storage/background_writer.h"

#include <QMetaObject>

#include <algorithm>

namespace tessarine {

BackgroundWriter::BackgroundWriter(QObject* parent) : QObject(parent) {}

BackgroundWriter::~BackgroundWriter()
{
    if (!thread_.joinable())
        return;
    thread_.request_stop();
    changed_.notify_all();
    thread_.join();
}

void BackgroundWriter::ask(const QString& name, Write write)
{
    {
        const std::scoped_lock hold(mutex_);
        const auto same = std::find_if(asked_.begin(), asked_.end(),
                                       [&](const Asked& asked) { return asked.name == name; });
        if (same != asked_.end())
            same->write = std::move(write);
        else
            asked_.push_back({name, std::move(write)});
        if (!thread_.joinable())
            thread_ = std::jthread([this](std::stop_token stop) { run(stop); });
    }
    changed_.notify_all();
}

QString BackgroundWriter::writeNow(const QString& name, const Write& write)
{
    std::unique_lock hold(mutex_);
    std::erase_if(asked_, [&](const Asked& asked) { return asked.name == name; });
    changed_.wait(hold, [this] { return !writing_; });
    // Held, so that the thread starts nothing meanwhile.
    return write();
}

bool BackgroundWriter::waitUntilWritten(std::chrono::milliseconds bound)
{
    std::unique_lock hold(mutex_);
    return changed_.wait_for(hold, bound, [this] { return asked_.empty() && !writing_; });
}

// Asked to stop, it still makes every write asked: a win or a game is never
// dropped because the window went.
void BackgroundWriter::run(std::stop_token stop)
{
    std::unique_lock hold(mutex_);
    while (true) {
        changed_.wait(hold, stop, [this] { return !asked_.empty(); });
        if (asked_.empty())
            return;
        const Asked next = std::move(asked_.front());
        asked_.pop_front();
        writing_ = true;
        hold.unlock();
        const QString why = next.write();
        hold.lock();
        writing_ = false;
        changed_.notify_all();
        if (!why.isEmpty())
            QMetaObject::invokeMethod(
                this, [this, why] { emit failed(why); }, Qt::QueuedConnection);
    }
}

} // namespace tessarine
