#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/content.h"
#include "engine/render/image.h"

namespace engine {

/// A picture to draw with. It reaches the graphics card when it is first drawn.
/// Texture coordinates run from (0, 0) at the top left to (1, 1).
class Texture {
 public:
  /// The baked picture at `path`. Its pixels are not read before it is drawn.
  static Asset<Texture> Find(std::string_view path);
  /// What the camera whose `target` is `name` sees; transparent while there is none.
  static Asset<Texture> CameraView(std::string_view name);

  explicit Texture(Image image);

  IVec2 Size() const;
  /// Overwrites a part, with its top left at `corner`.
  void Update(IVec2 corner, const Image& part);

  /// The `target` of the camera that it shows, if it shows one.
  const std::string& CameraTarget() const { return cameraTarget; }
  /// The number of updates so far.
  std::size_t Revision() const { return updatedRows.size(); }
  /// The first row, and the one after the last, that changed since `revision`.
  IVec2 RowsChangedSince(std::size_t revision) const;
  /// A copy of the rows from `rows.x` up to `rows.y`. A picture in a file never changes, and is read whole.
  Image ReadRows(IVec2 rows) const;

 private:
  /// Only its size is kept for a picture in a file.
  Image image;
  std::filesystem::path file;
  std::string cameraTarget;
  std::vector<IVec2> updatedRows;
};

/// A picture for the UI.
struct Sprite {
  /// Pictures are baked with this many pixels to a canvas unit.
  static constexpr float kPixelsPerUnit = 1.5F;

  /// Its borders come from the file slices.yaml of its folder.
  static Asset<Sprite> Find(std::string_view path);
  static Asset<Sprite> FromImage(Image image, std::string name);

  /// The last part of its path.
  std::string name;
  Asset<Texture> texture;
  /// In canvas units.
  Vec2 size{0};
  /// Left, bottom, right and top edges that keep their size when the picture is stretched; zero for none.
  Vec4 border{0};
};

}  // namespace engine
