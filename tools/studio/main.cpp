/*
 * Turns the command line into one of three jobs: baking icons, saving a template's own view, or
 * composing a contact sheet. Run takes every option first and treats the names that are left as
 * the output file and the subjects. It then starts a runtime, which all three jobs need, and
 * gathers strips that ComposeSheet joins into the picture that Save writes.
 */
#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/platform/command_line.h"
#include "engine/platform/files.h"
#include "studio/icons.h"
#include "studio/shoot.h"
#include "studio/subject.h"

namespace {

constexpr std::string_view kUsage = R"(Usage: studio SHEET.png [options] SUBJECT...
       studio --bake-icons FOLDER
       studio --bake-picture TEMPLATE [--size PIXELS] PICTURE.png    what the template's own camera sees

Draws a labelled contact sheet. A SUBJECT is a model, a template, a folder of either, or models joined by "+"
on the bones of the first; "@bone" after a model holds it on that bone.

  --size PIXELS      the width of each picture (200)
  --width PIXELS     the width of the sheet (1900)
  --yaws A,B,...     where the camera stands: 0 is in front, 90 on the subject's right (35,100,200)
  --pitch DEGREES    how far it looks down (15)
  --radius METRES    half of what a picture shows; by default the subject just fits
  --far              the far meshes
  --icons            the icons
  --machine PATH     plays this state machine, or the subject's own in this folder
  --states A,B,...   one strip for each of these states
  --flags A,B,...    flags of the machine to set first, such as isDizzy
  --times A,B,...    seconds from the start at which to take pictures; only one yaw (50) unless given
  --from X,HEIGHT,Z,PITCH,YAW
                     looks into a template that has its own light, as the game's camera would, and measures
                     the frame; may be repeated
)";

// One bad word rejects the whole list as a usage error, so callers never see part of it.
std::vector<float> ParseNumbers(std::string_view text) {
  std::vector<float> numbers;
  for (const std::string_view word : engine::Split(text, ',')) {
    const auto number = engine::ParseDouble(word);
    if (!number) throw engine::UsageError(fmt::format("\"{}\" is no number", word));
    numbers.push_back(static_cast<float>(*number));
  }
  return numbers;
}

// Options that are not given leave the defaults of Shoot in place, except for the size, the
// machine and the yaws, which are settled here.
studio::Shoot TakeShoot(engine::CommandLine& commandLine, int usualSize) {
  studio::Shoot shoot;
  shoot.size = commandLine.TakeInt("--size", 32, 2048).value_or(usualSize);
  shoot.farMeshes = commandLine.TakeSwitch("--far");
  shoot.machine = commandLine.Take("--machine").value_or("");
  if (const auto pitch = commandLine.Take("--pitch")) shoot.pitch = ParseNumbers(*pitch).front();
  if (const auto radius = commandLine.Take("--radius")) shoot.radius = ParseNumbers(*radius).front();
  if (const auto times = commandLine.Take("--times")) shoot.times = ParseNumbers(*times);
  if (const auto states = commandLine.Take("--states")) {
    const auto names = engine::Split(*states, ',');
    shoot.states.assign(names.begin(), names.end());
  }
  if (const auto flags = commandLine.Take("--flags")) {
    const auto names = engine::Split(*flags, ',');
    shoot.flags.assign(names.begin(), names.end());
  }
  // This has to follow --times, since the default depends on it. A strip holds a picture for each
  // pairing of time and yaw: four times make 4 pictures with the single yaw, where three yaws
  // would make 12.
  shoot.yaws = ParseNumbers(commandLine.Take("--yaws").value_or(shoot.times.size() > 1 ? "50" : "35,100,200"));
  return shoot;
}

// Answers the exit status for success, so that Run can return it directly; failure throws.
int Save(const engine::Image& picture, const std::filesystem::path& file) {
  // A bare name such as sheet.png has an empty parent, which is no folder to create.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (!picture.SavePng(file)) throw std::runtime_error("cannot write " + file.string());
  return 0;
}

int Run(engine::CommandLine& commandLine) {
  const auto iconFolder = commandLine.Take("--bake-icons");
  const auto pictured = commandLine.Take("--bake-picture");
  std::vector<std::vector<float>> viewpoints;
  while (const auto from = commandLine.Take("--from")) viewpoints.push_back(ParseNumbers(*from));
  const bool icons = commandLine.TakeSwitch("--icons");
  const int width = commandLine.TakeInt("--width", 64, 8192).value_or(1900);
  // Views into a template are usually drawn larger than single subjects. An explicit --size
  // overrides either width.
  const studio::Shoot shoot = TakeShoot(commandLine, viewpoints.empty() ? 200 : 640);
  const std::vector<std::string> names = commandLine.Finish(iconFolder ? 0 : std::numeric_limits<std::size_t>::max());
  // Baking icons needs no names, a template's picture needs its output file, and a sheet needs its
  // file and a subject.
  if (!iconFolder && names.size() < (pictured ? 1 : 2))
    throw engine::UsageError("name the sheet and at least one subject");

  // Declared before the runtime, so it is destroyed after it and the folder outlasts its user.
  const engine::TemporaryFolder dataFolder;
  engine::Runtime runtime(engine::MakeScriptedDevice(dataFolder.Path()), 1);
  // The first picture opens the surface that icons are drawn on too.
  runtime.Capture();
  // A wrong model gives status 1, though the icons of the others are still written.
  if (iconFolder) return studio::BakeIcons(*iconFolder) ? 0 : 1;
  if (pictured) return Save(studio::TakeOwnPicture(runtime, *pictured, shoot.size), names[0]);

  std::vector<studio::Strip> strips;
  // The first name is the sheet itself.
  for (const std::string& subject : studio::ExpandFolders({names.begin() + 1, names.end()})) {
    // Icons come before viewpoints here: with --icons, any --from is left unused, and so is
    // --size, since an icon has a fixed size.
    if (icons) {
      const auto model = engine::Load<engine::Model>(subject);
      strips.push_back({model->name, {studio::DrawIcon(model)}});
    } else {
      auto taken = viewpoints.empty() ? studio::Photograph(runtime, subject, shoot)
                                      : studio::Survey(runtime, subject, viewpoints, shoot.size);
      // Moves the strips, so that their pictures are not copied.
      std::ranges::move(taken, std::back_inserter(strips));
    }
  }
  return Save(studio::ComposeSheet(strips, width), names[0]);
}

}  // namespace

int main(int argc, char** argv) { return engine::RunProgram(argc, argv, kUsage, Run); }
