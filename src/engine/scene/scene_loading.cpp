#include <algorithm>

#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kLoadedProgress = 0.9F;

std::string ScenePath(std::string_view name) { return fmt::format("Scenes/{}", name); }

using Preloaders = std::vector<std::pair<std::string, void (*)(std::string_view)>>;

Preloaders& RegisteredPreloaders() {
  static Preloaders preloaders;
  return preloaders;
}

}  // namespace

void RegisterPreloader(std::string_view folder, void (*load)(std::string_view path)) {
  auto& preloaders = RegisteredPreloaders();
  const Preloaders::value_type entry{folder.empty() ? "" : std::string(folder) + "/", load};
  if (std::ranges::find(preloaders, entry) == preloaders.end()) preloaders.push_back(entry);
}

void World::LoadScene(std::string_view name) {
  sceneLoad = std::make_shared<SceneLoad>();
  sceneLoad->name = name;
  if (!inFrame) AdvanceSceneLoad();
}

std::shared_ptr<SceneLoad> World::LoadSceneInBackground(std::string_view name) {
  sceneLoad = std::make_shared<SceneLoad>();
  sceneLoad->name = name;
  sceneLoad->Discover(ScenePath(name));
  return sceneLoad;
}

void SceneLoad::Discover(const std::string& path) {
  if (std::ranges::find(documents, path) == documents.end()) documents.push_back(path);
}

/// Takes every text that looks like a path for a document that the scene will need.
void SceneLoad::DiscoverIn(const Value& value) {
  if (value.IsList()) {
    for (const Value& item : value.Items()) DiscoverIn(item);
  } else if (value.IsMap()) {
    for (const auto& member : value.Members()) DiscoverIn(member.value);
  } else if (value.IsString() && value.AsString().find('/') != std::string::npos) {
    Discover(value.AsString());
  }
}

void SceneLoad::ReadNextDocument() {
  const std::string path = documents[read++];
  if (const Value* document = content::FindDocument(path)) DiscoverIn(*document);
  for (const auto& [folder, load] : RegisteredPreloaders()) {
    if (path.starts_with(folder)) load(path);
  }
}

void World::AdvanceSceneLoad() {
  // A fixed amount of work a frame, so that a load takes the same frames on every machine.
  constexpr int kDocumentsPerFrame = 2;
  const auto load = sceneLoad;
  if (!load) return;
  for (int i = 0; i < kDocumentsPerFrame && load->read < load->documents.size(); ++i) load->ReadNextDocument();
  if (load->read < load->documents.size()) {
    const float share = static_cast<float>(load->read) / static_cast<float>(load->documents.size() + 1);
    load->progress = std::max(load->progress, kLoadedProgress * share);
    return;
  }
  const auto scene = Load<Template>(ScenePath(load->name));
  load->progress = kLoadedProgress;
  if (!load->allowActivation) return;

  sceneLoad = nullptr;
  // A load asked for by the nodes that go or come waits for the end of the next frame.
  inFrame = true;
  DestroyRoots(false);
  sceneName = load->name;
  std::erase_if(sceneListeners, [](const Callback<>& listener) { return !listener; });
  for (const auto& listener : std::vector(sceneListeners)) RunGuarded(listener);
  scene->InstantiateAsScene();
  inFrame = false;
  load->progress = 1;
}

}  // namespace engine
