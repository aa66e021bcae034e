/*
 * Draws models as small outlined pictures and saves them as PNG files. DrawIcon measures a model
 * along the camera's own axes, sets it before an orthographic camera in a temporary scene and
 * captures that enlarged; shrinking comes last, so the outline is smoothed too. BakeIcons runs it
 * over a fixed list of folders and carries on after a wrong model.
 */
#include "studio/icons.h"

#include <set>

#include <fmt/core.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "studio/pictures.h"

namespace studio {
namespace {

using engine::Node;
using engine::Vec3;

constexpr int kIconPixels = 128;
constexpr int kSupersampling = 3;
constexpr int kOutlinePixels = 8;
/// The share of the picture that the model fills.
constexpr float kFill = 0.9F;
constexpr std::array kFolders{"Items", "Weapons", "Armour", "Creatures", "Props", "Buildings"};

}  // namespace

engine::Image DrawIcon(const engine::Asset<engine::Model>& model) {
  const engine::IconView& view = model->icon;
  const engine::Quat rotation = engine::FromEuler({view.pitch, view.yaw + 180, view.roll});
  engine::Bounds seen;
  // The inverse rotation takes vertices into the camera's axes: x and y span the picture, z is
  // depth.
  for (const engine::Vertex& vertex : model->mesh->vertices) seen.Include(glm::conjugate(rotation) * vertex.position);
  const Vec3 middle = seen.Center();

  Node& set = Node::Create("Icon");
  set.Add<engine::MeshRenderer>().SetModel(model);
  Node& eye = Node::Create("Camera", &set);
  eye.SetLocal({rotation * Vec3(middle.x, middle.y, seen.Center().z - seen.Size().z - 1), rotation});
  auto& camera = eye.Add<engine::Camera>();
  camera.target = "icon";
  camera.targetSize = engine::IVec2(kIconPixels * kSupersampling);
  // Half the view's height: a model 1.8 wide and less high gives 1.8 / 2 / 0.9 = 1, so it fills
  // 1.8 of 2 units.
  camera.orthographicSize = std::max({seen.Size().x, seen.Size().y, 0.001F}) / 2 / kFill;
  // The farthest vertex is one and a half depths plus 1 from the eye, well within this.
  camera.farClip = 2 * seen.Size().z + 2;
  const engine::Image picture = engine::Renderer::Current().Capture(camera);
  set.DestroyNow();
  return Shrink(WithOutline(picture, kOutlinePixels, engine::Color::Parse("ink").value()), kSupersampling);
}

bool BakeIcons(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  std::set<std::string_view> baked;
  bool sound = true;
  for (const char* kind : kFolders) {
    for (const std::string& path : engine::content::ListDocuments(fmt::format("Models/{}", kind))) {
      try {
        const auto model = engine::Load<engine::Model>(path);
        if (!baked.insert(model->name).second) continue;
        const std::filesystem::path file = folder / (model->name + ".png");
        // A failed write is no DataError, so it ends the whole bake.
        if (!DrawIcon(model).SavePng(file)) throw std::runtime_error("cannot write " + file.string());
      } catch (const engine::DataError& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        sound = false;
      }
    }
  }
  return sound;
}

}  // namespace studio
