/*
 * Keeps one list of search folders, built on first use and shared by reference.
 */
#include "engine/core/content_folders.h"

namespace engine::content {

std::vector<std::filesystem::path>& Folders() {
  static std::vector<std::filesystem::path> folders{CONTENT_FOLDER, BAKED_FOLDER};
  return folders;
}

}  // namespace engine::content
