#include "ui/control_table.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "render/twips.h"

namespace tessarine {

namespace {

constexpr std::array kPlaces{
    ControlPlace{"Frame5", "", {2640, 6360, 2535, 495}, 26},
    ControlPlace{"Lastkey", "Frame5", {240, 240, 1890, 195}, 27},
    ControlPlace{"Frame4", "", {1680, 480, 5055, 2655}, 22},
    ControlPlace{"Command6", "Frame4", {3960, 2280, 975, 255}, 25},
    ControlPlace{"Label5", "Frame4", {120, 960, 4335, 495}, 24},
    ControlPlace{"Label4", "Frame4", {120, 360, 4815, 615}, 23},
    ControlPlace{"Command5", "", {5520, 6480, 2295, 375}, 21},
    ControlPlace{"Command4", "", {5520, 5880, 2265, 525}, 20},
    ControlPlace{"Frame3", "", {2640, 5160, 2535, 1125}, 17},
    ControlPlace{"NoX", "Frame3", {90, 720, 2385, 315}, 18},
    ControlPlace{"Label3", "Frame3", {120, 240, 2355, 555}, 19},
    ControlPlace{"Command3", "", {5520, 5280, 2265, 525}, 16},
    ControlPlace{"Frame2", "", {2640, 4080, 2535, 1035}, 11},
    ControlPlace{"Tries", "Frame2", {1260, 270, 90, 195}, 15},
    ControlPlace{"Label1", "Frame2", {180, 270, 825, 195}, 14},
    ControlPlace{"Timet", "Frame2", {1260, 600, 180, 195}, 13},
    ControlPlace{"Label2", "Frame2", {180, 600, 885, 195}, 12},
    ControlPlace{"Check", "", {8130, 4530, 525, 555}, 10},
    ControlPlace{"p", "", {0, 0, 4000, 4000}, 9},
    ControlPlace{"Command2", "", {5520, 4080, 2265, 525}, 8},
    ControlPlace{"Frame1", "", {60, 4080, 2535, 2805}, 3},
    ControlPlace{"CmdDown", "Frame1", {900, 1980, 705, 705}, 7},
    ControlPlace{"CmdLeft", "Frame1", {120, 1110, 705, 705}, 6},
    ControlPlace{"CmdRight", "Frame1", {1710, 1110, 705, 705}, 5},
    ControlPlace{"CmdUp", "Frame1", {900, 300, 705, 705}, 4},
    ControlPlace{"fs", "", {8640, 4500, 1365, 1410}, 2},
    ControlPlace{"s", "", {4140, 0, 4000, 4000}, 1},
    ControlPlace{"Command1", "", {5520, 4680, 2265, 525}, 0},
};

} // namespace

std::span<const ControlPlace> controlPlaces()
{
    return kPlaces;
}

const ControlPlace& controlPlace(std::string_view name)
{
    const auto* found =
        std::find_if(kPlaces.begin(), kPlaces.end(),
                     [name](const ControlPlace& place) { return place.name == name; });
    if (found == kPlaces.end())
        std::abort(); // a control missing from the table is a programming error
    return *found;
}

QRect toPixels(const QRect& twips)
{
    return {twipsToPixels(twips.x()), twipsToPixels(twips.y()), twipsToPixels(twips.width()),
            twipsToPixels(twips.height())};
}

} // namespace tessarine
