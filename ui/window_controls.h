#pragma once

#include <array>
#include <cstddef>

#include "ui/control_table.h"

class QWidget;

namespace tessarine {

class GamePicture;
class GameSession;
class TimeSource;

// The window's controls, made from the control table: each of its kind, with
// its object name, place, size and caption in the player's language, inside
// its container, stacked and in tab order as the table lists them. The
// window finds them here by their job.
class WindowControls {
public:
    // The board view plays the session's game at the time source's pace;
    // the source box shows the game's picture, from which the board cuts
    // its tiles.
    WindowControls(QWidget& window, const GameSession& session, GamePicture& picture,
                   TimeSource& time);

    template <typename Widget> Widget* get(Control control) const
    {
        return static_cast<Widget*>(controls_[std::size_t(control)]);
    }

private:
    QWidget* create(const ControlRow& row, QWidget& window, const GameSession& session,
                    GamePicture& picture, TimeSource& time) const;
    void stackAndOrder(QWidget& window) const;

    std::array<QWidget*, kControlCount> controls_{};
};

} // namespace tessarine
