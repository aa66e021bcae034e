#pragma once

namespace game {

/// Runs the game in a window until it is closed, and gives the exit status.
int RunApplication(int argc, char** argv);

}  // namespace game
