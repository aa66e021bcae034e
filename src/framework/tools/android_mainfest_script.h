// A build tool: stamps the app's identity into the Android manifest and the project settings.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace game {

/// The app's identity in its two markets.
struct AndroidMainfestConfig {
  static constexpr char companeName[] = "vosk";
  static constexpr char productName[] = "vosk";
  static constexpr char packageName[] = "com.vosk.pirot";
  static constexpr char chinese_productName[] = "vosk";
  static constexpr char chinese_packageName[] = "com.vosk.Bramblekeep";

  /// The analytics app key of both markets, from the setting of that name.
  static std::string umentKey();
};

/// A file that does not exist is left alone; one that cannot be rewritten throws `std::system_error`.
class AndroidMainfestScript {
 public:
  using Path = std::filesystem::path;

  static AndroidMainfestScript& getInstance();

  /// Relative paths start from the working folder.
  explicit AndroidMainfestScript(Path manifest = "Assets/Plugins/Android/AndroidManifest.xml",
                                 Path projectSettings = "ProjectSettings/ProjectSettings.asset")
      : fpath(std::move(manifest)), fpath1(std::move(projectSettings)) {}

  /// The manifest's package, analytics key and orientation.
  void init_pkg_value(std::string_view packageName, std::string_view umentKey) const;
  /// The project's names and version.
  void init_pkg_value1(std::string_view gamename, std::string_view company, std::string_view pacakagename) const;

  /// On each line with `key`, replaces what stands between the first `before` after the key and the next `after`.
  static void ReplaceValue(const Path& file, std::string_view key, std::string_view before, std::string_view after,
                           std::string_view value);
  /// On each line with `key`, replaces what follows the first separator.
  static void ReplaceValue1(const Path& file, std::string_view key, std::string_view separator, std::string_view value);

  bool islandscape = false;
  Path fpath;
  Path fpath1;
};

}  // namespace game
