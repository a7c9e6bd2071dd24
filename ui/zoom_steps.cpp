/*
 * Converts zoom percentages to and from text, finds the largest step a room can hold, and places a
 * resized frame in a room. The functions keep no state between calls.
 */
#include "ui/zoom_steps.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tessarine {

std::optional<int> readZoom(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // Blanks are trimmed before this, not after, so "150 %" leaves "150 " and is refused.
    if (text.ends_with('%'))
        text.remove_suffix(1);
    // With one to four digits and nothing else, the conversion below cannot fail or overflow, so
    // its result goes unchecked.
    if (text.empty() || text.size() > 4 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int percent = 0;
    std::from_chars(text.data(), text.data() + text.size(), percent);
    if (percent < kNormalZoom || percent > kMostZoom || percent % kZoomStep != 0)
        return std::nullopt;
    return percent;
}

QByteArray zoomText(int percent)
{
    return QByteArray::number(percent) + '\n';
}

int largestZoomThatFits(QSizeF client, QMargins frame, QSize room)
{
    const auto fits = [&](int percent) {
        const qreal scale = percent / 100.0;
        // Only the client scales; part pixels round up, so 333 at 125 % takes 417.
        const int width = int(std::ceil(client.width() * scale)) + frame.left() + frame.right();
        const int height = int(std::ceil(client.height() * scale)) + frame.top() + frame.bottom();
        return width <= room.width() && height <= room.height();
    };
    int percent = kNormalZoom;
    // A larger zoom never needs less room, so the first misfit ends the search.
    while (percent + kZoomStep <= kMostZoom && fits(percent + kZoomStep))
        percent += kZoomStep;
    return percent;
}

QRect keepingCentre(const QRect& old, QSize size, const QRect& room)
{
    QRect frame(QPoint(), size);
    frame.moveCenter(old.center());
    const auto within = [](int at, int length, int roomAt, int roomLength) {
        // The outer max lets the room's start win: at -100, length 1200 in 0 to 1000 gives -200,
        // then 0.
        return std::max(roomAt, std::min(at, roomAt + roomLength - length));
    };
    frame.moveTo(within(frame.x(), frame.width(), room.x(), room.width()),
                 within(frame.y(), frame.height(), room.y(), room.height()));
    return frame;
}

} // namespace tessarine
