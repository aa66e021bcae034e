// The packaged content: the files under content/ and what the build bakes from them.
// A path is relative, uses "/", has no extension and cannot leave those folders.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/value.h"

namespace engine {

/// Something loaded from the content once and shared from then on. An asset class has
/// `static Asset<T> Find(std::string_view path)`, which gives null when there is no such asset.
template <class T>
using Asset = std::shared_ptr<const T>;

/// Parses a YAML text. Throws `DataError` with file and line.
Value ParseYaml(std::string_view text, std::string_view fileName);

namespace content {

/// Searches `folder` before the packaged content; tests bring their fixtures this way.
void AddFolder(std::filesystem::path folder);

/// The file `path` + `extension` (such as ".png").
std::optional<std::filesystem::path> FindFile(std::string_view path, std::string_view extension);
/// The text of that file; throws `DataError` when it is missing.
std::string ReadText(std::string_view path, std::string_view extension);
/// The sorted paths of the files with that extension directly in `folder`.
std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension);

/// The YAML document at `path`, parsed on first use. Small documents of one folder can share a file:
/// "Folder/Name" is the file Folder/Name.yaml, or else the member Name of any Folder/*.set.yaml.
const Value* FindDocument(std::string_view path);
/// The sorted paths of the documents directly in `folder`.
std::vector<std::string> ListDocuments(std::string_view folder);
/// The sorted paths of the folders directly in `folder`; "" is the top.
std::vector<std::string> ListFolders(std::string_view folder);

/// Carries out a document's inheritance. A map with `extends: Path` is laid over that document;
/// its `with: {name: value}` sets the parameters that the base declares, with defaults, under `params`.
/// Within the base, "$name" stands for the parameter's value and "${name}" for its text.
/// `prepare` may rewrite each document of the chain before they are laid over each other.
Value ResolveInheritance(const Value& document, void (*prepare)(Value&) = nullptr);

/// The last part of a path.
std::string_view NameOf(std::string_view path);

std::shared_ptr<const void> CachedAsset(std::type_index type, std::string_view path,
                                        const std::function<std::shared_ptr<const void>()>& make);

/// The asset that `make` built when this type and path were first asked for.
template <class T, class Make>
Asset<T> Cached(std::string_view path, Make make) {
  return std::static_pointer_cast<const T>(CachedAsset(typeid(T), path, [&]() -> Asset<T> { return make(); }));
}

}  // namespace content

/// The asset at `path`; throws `DataError` when there is none.
template <class T>
Asset<T> Load(std::string_view path) {
  if (Asset<T> asset = T::Find(path)) return asset;
  throw DataError("the content has no \"" + std::string(path) + "\"");
}

}  // namespace engine
