#include "pictures/device_reader.h"

#include <QIODevice>

#include <algorithm>

namespace tessarine::pictures {

DeviceReader::DeviceReader(QIODevice& device) : device_(device), size_(device.size()) {}

// Moves the window so that it starts at pos.
bool DeviceReader::load(qint64 pos)
{
    if (failed_ || pos < 0 || pos >= size_)
        return false;
    window_.resize(std::min(kWindowBytes, size_ - pos));
    if (!device_.seek(pos) || device_.read(window_.data(), window_.size()) != window_.size()) {
        failed_ = true;
        window_.clear();
        return false;
    }
    windowStart_ = pos;
    return true;
}

std::optional<quint8> DeviceReader::byteAt(qint64 pos)
{
    if (pos < windowStart_ || pos >= windowStart_ + window_.size()) {
        if (!load(pos))
            return std::nullopt;
    }
    return static_cast<quint8>(window_.at(pos - windowStart_));
}

std::optional<QByteArray> DeviceReader::bytesAt(qint64 pos, qint64 count)
{
    Q_ASSERT(count <= kWindowBytes);
    if (pos < 0 || count > size_ - pos)
        return std::nullopt;
    if (pos < windowStart_ || pos + count > windowStart_ + window_.size()) {
        if (!load(pos))
            return std::nullopt;
    }
    return window_.mid(pos - windowStart_, count);
}

bool DeviceReader::readInto(qint64 pos, char* out, qint64 count)
{
    if (failed_ || pos < 0 || count > size_ - pos)
        return false;
    if (!device_.seek(pos) || device_.read(out, count) != count) {
        failed_ = true;
        return false;
    }
    return true;
}

qint64 DeviceReader::lastIndexOf(char first, char second, qint64 from)
{
    const char pair[2] = {first, second};
    // Windows overlap by a byte, so that a pair across two is seen.
    for (qint64 end = size_; end - from >= 2;) {
        const qint64 start = std::max(from, end - kWindowBytes);
        if (!load(start))
            return -1;
        const qsizetype found =
            QByteArrayView(window_.constData(), end - start).lastIndexOf(QByteArrayView(pair, 2));
        if (found >= 0)
            return start + found;
        end = start + 1;
    }
    return -1;
}

} // namespace tessarine::pictures
