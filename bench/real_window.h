#pragma once

#include <memory>

#include "ui/game_window.h"

namespace tessarine::bench {

// The window with its real services, shown and given time to appear: true
// once its surface is exposed and the events that showing posted have run,
// false when it never appeared.
bool showAndSettle(GameWindow& window);

// Whether the window found its source picture: without it every pass would
// paint next to nothing, and be timed as such.
bool picturesLoaded(const GameWindow& window);

// A real window, shown and active, as the player finds it; empty when it
// could not be made active or lacks its pictures.
std::unique_ptr<GameWindow> openActiveWindow();

// Picks n in the size selector, which deals a game of that size. False when
// the selector does not offer n.
bool startGameOfSize(GameWindow& window, int n);

} // namespace tessarine::bench
