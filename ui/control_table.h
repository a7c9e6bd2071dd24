#pragma once

#include <QRect>

#include <span>
#include <string_view>

namespace tessarine {

// Where a control of the window sits: its container (empty for the window
// itself), its place and outer size in twips, and its tab index.
struct ControlPlace {
    std::string_view name;
    std::string_view container;
    QRect twips;
    int tabIndex;
};

// Every placed control, in stacking order, topmost first; a frame's contents
// lie above the frame. The timer and the dialog component have no place.
std::span<const ControlPlace> controlPlaces();

const ControlPlace& controlPlace(std::string_view name);

// The rectangle in logical pixels.
QRect toPixels(const QRect& twips);

} // namespace tessarine
