// Loads every file of the content.
#include <regex>
#include <set>

#include "app/components.h"
#include "engine/anim/state_machine.h"
#include "engine/audio/audio.h"
#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/ui/graphic.h"
#include "support/engine_test.h"

namespace game {
namespace {

namespace content = engine::content;
using engine::Value;

std::filesystem::path Repository() { return engine::TestFolder().parent_path(); }

/// The packaged documents in the folders of the content; the fixtures of other tests are none of them.
void AddDocuments(const std::string& folder, std::vector<std::string>& paths) {
  // The engine also lists folders that exist only among the test fixtures. Those are left out here
  // together with everything below them.
  if (!std::filesystem::exists(Repository() / "content" / folder)) return;
  for (const auto& path : content::ListDocuments(folder)) {
    const bool isFixture = std::filesystem::exists(engine::TestFolder() / "fixtures" / (path + ".yaml"));
    // Documents directly in the root are not collected, nor any called "slices", but the folders
    // below are searched in either case.
    if (!folder.empty() && !isFixture && content::NameOf(path) != "slices") paths.push_back(path);
  }
  for (const auto& below : content::ListFolders(folder)) AddDocuments(below, paths);
}

std::vector<std::string> AllDocuments() {
  std::vector<std::string> paths;
  AddDocuments("", paths);
  return paths;
}

// Visits string values at any depth. Map keys are passed over, so a check that depends on a key
// needs a walk of its own.
void ForEachText(const Value& value, const std::function<void(const Value&)>& visit) {
  if (value.IsString()) {
    visit(value);
  } else if (value.IsList()) {
    for (const Value& item : value.Items()) ForEachText(item, visit);
  } else if (value.IsMap()) {
    for (const auto& member : value.Members()) ForEachText(member.value, visit);
  }
}

// Passes paths relative to the repository, such as "src/world/scene/teleport_pad.cpp", and leaves
// the engine's sources out.
void ForEachSource(const std::function<void(const std::string& file, const std::string& text)>& visit) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Repository() / "src")) {
    const std::string file = entry.path().lexically_relative(Repository());
    if (entry.is_regular_file() && !file.starts_with("src/engine/")) visit(file, *engine::ReadFile(entry.path()));
  }
}

// The folder decides first, then a "shader" entry marks a material, and whatever remains must be a
// template. A new kind of document needs its branch before the last one, or it is checked as a
// template.
void LoadByKind(const std::string& path) {
  if (path.starts_with("Models/")) {
    engine::Load<engine::Model>(path);
  } else if (path.starts_with("Animation/")) {
    engine::Load<engine::anim::StateMachine>(path);
  } else if (content::FindDocument(path)->Find("shader")) {
    engine::Load<engine::Material>(path);
  } else {
    engine::Load<engine::Template>(path)->Check();
  }
}

class ContentFiles : public engine::EngineTest {
 protected:
  // Templates name the game's components, which must be registered before any of them is loaded.
  ContentFiles() { RegisterGameComponents(); }
};

TEST_F(ContentFiles, EveryDocumentLoads) {
  // A document that another one names need not stand alone, and is loaded as a part of that one.
  std::set<std::string> named;
  for (const auto& path : AllDocuments()) {
    // Any text counts as a name, whatever it is used for, so a document whose path appears as a
    // value anywhere is not loaded alone.
    ForEachText(*content::FindDocument(path), [&](const Value& text) { named.insert(text.AsString()); });
  }
  // A creature's body is the base of its wild, mount and preview forms, which name it through a parameter.
  std::ranges::copy(content::ListDocuments("Creatures"), std::inserter(named, named.end()));
  int loaded = 0;
  for (const auto& path : AllDocuments()) {
    if (named.contains(path)) continue;
    // Caught for each document, so that one run reports every faulty one.
    try {
      LoadByKind(path);
      ++loaded;
    } catch (const engine::DataError& error) {
      ADD_FAILURE() << path << ": " << error.what();
    }
  }
  // Without this the test would pass on an empty listing, or if every document were named by
  // another.
  EXPECT_GT(loaded, 0);
}

TEST_F(ContentFiles, WhatTheCodeNamesExists) {
  const auto hasClip = [](const std::string& name) { return engine::AudioClip::Find("Audio/" + name) != nullptr; };
  const auto hasEffect = [](const std::string& name) { return content::FindDocument("Effect/" + name) != nullptr; };
  const auto hasTemplate = [](const std::string& path) { return content::FindDocument(path) != nullptr; };
  const auto hasPanel = [](const std::string& name) { return content::FindDocument("UIPanel/" + name) != nullptr; };
  const auto hasPicture = [](const std::string& path) { return engine::Sprite::Find(path) != nullptr; };
  // In each pattern the first group is the name to look up. PlaySound("transfer", kVolume) gives
  // "transfer" and so asks for the clip "Audio/transfer". Most patterns want a comma or a bracket
  // right after the closing quote, which leaves out names that are put together with "+". For
  // panels, the constant's name after "UIPanel_" has to equal the document's name.
  const std::pair<std::regex, std::function<bool(const std::string&)>> uses[] = {
      {std::regex(R"re((?:PlaySound|GetAudioClip)\("([^"]+)"[,)])re"), hasClip},
      {std::regex(R"re(Effect\w*\("([^"]+)"[,)])re"), hasEffect},
      {std::regex(R"re(Instantiate\("([^"]+)"[,)])re"), hasTemplate},
      {std::regex(R"re(ShowUIPanel\((?:PathData::UIPanel_|")(\w+))re"), hasPanel},
      {std::regex(R"re("((?:Sprite2D|Kit|Hud)/\w+)"[,);])re"), hasPicture},
  };
  ForEachSource([&](const std::string& file, const std::string& text) {
    for (const auto& [pattern, exists] : uses) {
      for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
        EXPECT_TRUE(exists(match->str(1))) << file << ": " << match->str();
      }
    }
  });
}

// Clip names that no call spells out: the common ones, those that a file keeps in a constant of its own, and
// those that templates give their buttons.
TEST_F(ContentFiles, EveryClipThatIsNamedExists) {
  const auto expectClip = [](const std::string& name, const std::string& where) {
    EXPECT_TRUE(engine::AudioClip::Find("Audio/" + name)) << where << ": no sound " << name;
  };
  const std::regex constant(R"re(constexpr char (\w+)\[\] = "([^"]*)";)re");
  int common = 0;
  ForEachSource([&](const std::string& file, const std::string& text) {
    const bool isCommon = file == "src/framework/audio/sound_name.h";
    for (std::sregex_iterator match(text.begin(), text.end(), constant), end; match != end; ++match) {
      // Outside the common header a constant is taken for a clip only if its name ends in "Sound":
      // kWhirl, which holds "Tornado_FX", matches the pattern but is skipped.
      if (!isCommon && !match->str(1).ends_with("Sound")) continue;
      expectClip(match->str(2), file);
      common += isCommon ? 1 : 0;
    }
  });
  // If the header moved or declared its names in another form, the pattern would find none of them
  // and the test would pass without checking one.
  EXPECT_GT(common, 0) << "the common clip names were not found";

  // A std::function, because the visitor has to call itself. ForEachText would not do, since it
  // does not pass on the key that tells a soundName from other text.
  std::function<void(const Value&)> visit = [&](const Value& value) {
    if (value.IsList()) {
      for (const Value& item : value.Items()) visit(item);
    } else if (value.IsMap()) {
      for (const auto& member : value.Members()) {
        if (member.key == "soundName" && member.value.IsString()) {
          expectClip(member.value.AsString(), fmt::format("{}:{}", member.value.origin.file, member.value.origin.line));
        }
        visit(member.value);
      }
    }
  };
  for (const auto& path : AllDocuments()) visit(*content::FindDocument(path));
}

TEST_F(ContentFiles, BothFontsHaveEveryCharacter) {
  using engine::ui::Text;
  std::set<char32_t> checked;
  const auto check = [&](std::string_view text, const std::string& where) {
    for (const char32_t character : engine::DecodeUtf8(text)) {
      // Control characters such as line breaks need no glyph. Each other character is tested once
      // for the whole run, so a missing one is reported at the first place that uses it and not at
      // the later ones.
      if (character < U' ' || !checked.insert(character).second) continue;
      EXPECT_TRUE(Text::HasGlyph(Text::Font::Body, character) && Text::HasGlyph(Text::Font::Heading, character))
          << where << ": " << engine::EncodeUtf8({&character, 1});
    }
  };
  const auto checkValue = [&](const Value& text) {
    check(text.AsString(), fmt::format("{}:{}", text.origin.file, text.origin.line));
  };
  // The configuration is JSON and not among the documents collected above, so it is read
  // separately.
  ForEachText(engine::ParseJson(content::ReadText("Data/configs", ".json"), "Data/configs.json"), checkValue);
  for (const auto& path : AllDocuments()) ForEachText(*content::FindDocument(path), checkValue);
  // The whole source is checked, comments included, so even a character that appears in a comment
  // alone must be in both fonts.
  ForEachSource([&](const std::string& file, const std::string& text) { check(text, file); });
}

}  // namespace
}  // namespace game
