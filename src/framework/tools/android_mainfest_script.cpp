/*
 * Rewrites single values in two text files, line by line. One initializer edits quoted attributes
 * in fpath, the other lines of the form "key: value" in fpath1. Both go through EditLines, which
 * reads and replaces the whole file for each value. A file that cannot be read is passed over,
 * while a failed write throws.
 */
#include "framework/tools/android_mainfest_script.h"

#include <functional>

#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"

namespace game {
namespace {

constexpr auto npos = std::string::npos;

/// `edit` gets each line without its line break, and the line before it.
void EditLines(const std::filesystem::path& file, const std::function<void(std::string&, std::string_view)>& edit) {
  const std::optional<std::string> text = engine::ReadFile(file);
  if (!text) return;
  std::string edited;
  std::string_view previous;
  for (const std::string_view original : engine::Split(*text, '\n')) {
    // The '\r' is taken off before the edit and put back after it, because ReplaceValue1 replaces
    // everything up to the end of the line.
    const bool hasReturn = original.ends_with('\r');
    std::string line(original.substr(0, original.size() - (hasReturn ? 1 : 0)));
    edit(line, previous);
    edited += line + (hasReturn ? "\r\n" : "\n");
    // This is the line as it was before the edit, a view into text, which outlives the loop.
    previous = original;
  }
  // Each piece got a line break, but the last piece had none: "a\nb" has become "a\nb\n" and loses
  // the final one.
  edited.pop_back();
  if (const std::error_code error = engine::ReplaceFile(file, edited)) throw std::system_error(error, file.string());
}

}  // namespace

std::string AndroidMainfestConfig::umentKey() { return engine::Platform::Current().Setting<std::string>("umentKey"); }

AndroidMainfestScript& AndroidMainfestScript::getInstance() {
  static AndroidMainfestScript instance;
  return instance;
}

void AndroidMainfestScript::init_pkg_value(std::string_view packageName, std::string_view umentKey) const {
  ReplaceValue(fpath, "Package_Name", "android:value=\"", "\"", packageName);
  ReplaceValue(fpath, "UMENG_APPKEY", "android:value=\"", "\"", umentKey);
  ReplaceValue(fpath, "android:screenOrientation", "\"", "\"", islandscape ? "sensorLandscape" : "portrait");
}

void AndroidMainfestScript::init_pkg_value1(std::string_view gamename, std::string_view company,
                                            std::string_view pacakagename) const {
  ReplaceValue1(fpath1, "companyName", ": ", company);
  ReplaceValue1(fpath1, "productName", ": ", gamename);
  ReplaceValue1(fpath1, "    Android:", ": ", pacakagename);
  ReplaceValue1(fpath1, "bundleVersion", ": ", "1.6");
  ReplaceValue1(fpath1, "AndroidBundleVersionCode", ": ", "7");
}

void AndroidMainfestScript::ReplaceValue(const Path& file, std::string_view key, std::string_view before,
                                         std::string_view after, std::string_view value) {
  EditLines(file, [&](std::string& line, std::string_view) {
    // Without the key the inner find gives npos, and a search from there finds nothing, so the
    // line stays. Key and value must share a line.
    const std::size_t opening = line.find(before, line.find(key));
    if (opening == npos) return;
    // In android:screenOrientation="portrait" the span from start to end is the word portrait,
    // without its quotes.
    const std::size_t start = opening + before.size();
    if (const std::size_t end = line.find(after, start); end != npos) line.replace(start, end - start, value);
  });
}

void AndroidMainfestScript::ReplaceValue1(const Path& file, std::string_view key, std::string_view separator,
                                          std::string_view value) {
  EditLines(file, [&](std::string& line, std::string_view previous) {
    // The first separator in the line counts, while the key may stand anywhere in it.
    const std::size_t split = line.find(separator);
    if (split == npos || line.find(key) == npos) return;
    // Several settings have a line for each platform; only the identifier's is meant.
    if (line.substr(0, split) == "    Android" && previous.find("applicationIdentifier") == npos) return;
    // The indentation and key stay: "  productName: Old" becomes "  productName: New".
    line.replace(split + separator.size(), npos, value);
  });
}

}  // namespace game
