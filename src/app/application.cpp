/*
 * Turns the command line into a running game. Play reads the options, registers the components,
 * builds the runtime with its devices and settings, loads the first scene and stays in the loop
 * until the game quits. RunApplication hands Play and the usage text to the engine's program
 * runner, whose result is the exit status.
 */
#include "app/application.h"

#include <cstdlib>
#include <random>

#include "app/components.h"
#include "engine/platform/command_line.h"
#include "engine/runtime.h"

namespace game {
namespace {

constexpr std::string_view kUsage = R"(Usage: bramblekeep [options]

  --data-dir DIR    keep the saves in DIR instead of $XDG_DATA_HOME/bramblekeep
  --settings FILE   replace single values of content/settings.yaml
  --scene NAME      start in this scene instead of MenuScene
  --size 1280x720   the window's first size
  --help            show this
)";

// An unset variable becomes an empty path, which is not absolute, so it is passed over just like a
// relative one. With XDG_DATA_HOME=data and HOME=/home/me the saves go to
// /home/me/.local/share/bramblekeep.
std::filesystem::path DefaultDataFolder() {
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return std::filesystem::path(value ? value : "");
  };
  if (const auto data = variable("XDG_DATA_HOME"); data.is_absolute()) return data / "bramblekeep";
  if (const auto home = variable("HOME"); home.is_absolute()) return home / ".local/share/bramblekeep";
  throw engine::UsageError("there is no home folder to keep the saves in; name a folder with --data-dir");
}

int Play(engine::CommandLine& commandLine) {
  const auto dataFolder = commandLine.Take("--data-dir");
  const auto settingsFile = commandLine.Take("--settings").value_or("");
  const auto scene = commandLine.Take("--scene").value_or("MenuScene");
  const auto size = commandLine.TakeSize("--size").value_or(engine::IVec2(1280, 720));
  commandLine.Finish();

  // Must come before LoadScene, since scene content can use only components that are registered.
  RegisterGameComponents();
  // The default folder is looked up only without --data-dir, so a system that has no home folder
  // can still run the game with that option.
  engine::Runtime runtime({.dataFolder = dataFolder ? std::filesystem::path(*dataFolder) : DefaultDataFolder(),
                           .settings = engine::LoadSettings(settingsFile),
                           .calendar = std::make_unique<engine::SystemCalendar>(),
                           .network = engine::MakeDeviceNetwork(),
                           .host = std::make_unique<engine::HostLink>(),
                           .screenSize = size},
                          std::random_device()());
  runtime.OpenWindow("Bramblekeep");
  runtime.GetWorld().LoadScene(scene);
  runtime.RunUntilQuit();
  return EXIT_SUCCESS;
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the runtime owns the devices.

}  // namespace

int RunApplication(int argc, char** argv) { return engine::RunProgram(argc, argv, kUsage, Play); }

}  // namespace game
