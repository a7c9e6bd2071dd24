#pragma once

namespace tessarine::solving {

// Lowers the calling thread's priority where the platform allows, so that a
// build that runs while the player plays yields to the game and to everything
// else on the machine. On Linux the threads it starts afterwards inherit the
// lower priority; on Windows only the thread itself has it; elsewhere it does
// nothing.
void lowerThisThreadsPriority() noexcept;

} // namespace tessarine::solving
