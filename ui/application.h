#pragma once

#include <QString>

#include <memory>

#include "ui/command_line.h"
#include "ui/game_window.h"

namespace tessarine {

// Where the desktop has no session bus, the program does not start one: Qt
// would otherwise have libdbus launch a bus of its own, which writes under
// the player's home and outlives the game. Call before the application
// object is made.
void keepFromLaunchingASessionBus();

// What the program sets up once, before its window: its names, and Qt's own
// settings file kept off the disk. The game writes nothing but what it is
// asked to; Qt's file dialog would otherwise keep its history in the
// player's home folder, so that store is pointed where no file can be made,
// and the dialog remembers for the run only.
void prepareApplication();

// SIGTERM, SIGHUP and SIGINT, as the desktop ends its session or a terminal
// goes: every window closes as its close box would close it (keeping an
// unfinished game), and the program ends. The handler only writes a byte;
// the closing happens in the event loop.
void closeWindowsOnTerminationSignals();

// The program's run: the window opened as below, and events answered until
// it ends: by Exit, by closing the window, or by a termination signal at any
// moment, even while a message stands before the event loop has begun.
// Returns the program's status.
int runGame(const CommandLine& line, PlatformServices services = {});

// The window as the program opens it: shown at the command line's zoom, or
// the one remembered, pictures fitted whole unless the command line asks for
// their natural size, and, once it is up, the
// picture the command line names (if any) opened in it as Load Picture would
// open it, and the deal it names dealt and running.
std::unique_ptr<GameWindow> openGameWindow(const CommandLine& line, PlatformServices services = {});

} // namespace tessarine
