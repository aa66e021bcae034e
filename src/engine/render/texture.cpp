/*
 * Holds pictures for drawing and the sprites made from them. A texture from a file keeps only its
 * size until `ReadRows` decodes it, while one in memory keeps its pixels and logs the rows of each
 * update. The length of that log is the revision, from which a reader can ask what has changed
 * since its last copy.
 */
#include "engine/render/texture.h"

#include <fstream>

#include "engine/core/codec.h"

namespace engine {
namespace {

// A short or unreadable file leaves zero bytes at the end; the callers notice when the picture
// fails to parse.
std::string ReadStart(const std::filesystem::path& file, std::size_t count) {
  std::string bytes(count, '\0');
  std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(count));
  return bytes;
}

[[noreturn]] void FailToRead(const std::filesystem::path& file) {
  throw DataError(file.string() + ": expected a PNG picture");
}

}  // namespace

Asset<Texture> Texture::Find(std::string_view path) {
  return content::Cached<Texture>(path, [path]() -> Asset<Texture> {
    const auto file = content::FindFile(path, ".png");
    if (!file) return nullptr;
    const auto size = Image::PeekSize(ReadStart(*file, Image::kPngHeaderBytes));
    if (!size) FailToRead(*file);
    auto texture = std::make_shared<Texture>(Image{*size, {}});
    texture->file = *file;
    return texture;
  });
}

Asset<Texture> Texture::CameraView(std::string_view name) {
  auto texture = std::make_shared<Texture>(Image::Blank({1, 1}));
  texture->cameraTarget = name;
  return texture;
}

Texture::Texture(Image image) : image(std::move(image)) {}

IVec2 Texture::Size() const { return image.size; }

void Texture::Update(IVec2 corner, const Image& part) {
  image.Paste(corner, part);
  // An update at row -2 with 5 rows logs 0 to 3.
  updatedRows.push_back(glm::clamp(IVec2(corner.y, corner.y + part.size.y), 0, image.size.y));
}

IVec2 Texture::RowsChangedSince(std::size_t revision) const {
  // Throws `std::out_of_range` unless `revision` is below `Revision()`.
  IVec2 rows = updatedRows.at(revision);
  for (std::size_t i = revision; i < updatedRows.size(); ++i) {
    // Rows 0 to 3 and 10 to 12 merge into 0 to 12, unchanged rows included.
    rows = {std::min(rows.x, updatedRows[i].x), std::max(rows.y, updatedRows[i].y)};
  }
  return rows;
}

Image Texture::ReadRows(IVec2 rows) const {
  if (!file.empty()) {
    std::optional<Image> decoded = Image::Decode(ReadStart(file, std::filesystem::file_size(file)));
    // The size was promised by `Find`, so a file that has changed size since is refused.
    if (!decoded || decoded->size != image.size) FailToRead(file);
    return *std::move(decoded);
  }
  Image part = Image::Blank({image.size.x, rows.y - rows.x});
  // For rows 10 to 14, row 12 lands on row 2.
  part.Paste({0, -rows.x}, image);
  return part;
}

Asset<Sprite> Sprite::Find(std::string_view path) {
  return content::Cached<Sprite>(path, [path]() -> Asset<Sprite> {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Texture::Find(path);
    if (!sprite->texture) return nullptr;
    // Without a slash, `rfind` gives `npos`, which wraps to 0, so the whole path is the name.
    const std::size_t nameStart = path.rfind('/') + 1;
    sprite->name = path.substr(nameStart);
    sprite->size = Vec2(sprite->texture->Size()) / kPixelsPerUnit;
    const Value* slices = content::FindDocument(std::string(path.substr(0, nameStart)) + "slices");
    if (const Value* border = slices ? slices->Find(sprite->name) : nullptr) sprite->border = Read<Vec4>(*border);
    return sprite;
  });
}

Asset<Sprite> Sprite::FromImage(Image image, std::string name) {
  // Must be taken before the image is moved away.
  const Vec2 size = Vec2(image.size) / kPixelsPerUnit;
  return std::make_shared<Sprite>(Sprite{std::move(name), std::make_shared<Texture>(std::move(image)), size});
}

}  // namespace engine
