#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace game {

/// An advert's material, "key,value;key,value". A part without a key or a comma is skipped,
/// and of two values for one key the later counts.
std::map<std::string, std::string> ParseAdvertAnswer(std::string_view answer);

/// An advert that the game draws itself inside a panel, from material that the Java side names.
/// It exists only in the OPPO build with adverts on, and only one such widget shows its picture at a time.
class Native_Selfad : public engine::Component {
 public:
  static void Describe(engine::Fields<Native_Selfad>& fields);

  void OnEnable() override;
  void OnDisable() override;

  /// Asks for an advert.
  void flushAd();
  void onAdClick();
  void CloseClick() { ShowAdvert(false); }
  /// Whether a picture of that format is taken: all are.
  static bool imageGeshe(std::string_view /*gs*/) { return true; }

  engine::Handle<engine::Node> watchBtn;
  /// The position of the next request only.
  std::string adIdString;

 private:
  void OnAnswer(const std::optional<std::string>& answer);
  void ShowAdvert(bool shown);
  void ShowTrimmings(bool shown);
  void LoadImage(const std::string& url, engine::Handle<engine::ui::Image> image);

  engine::Handle<engine::ui::Text> adtext;
  engine::Handle<engine::ui::Image> logo, bg;
  engine::Handle<engine::Node> adBg, parentBg;
  bool isDelay = false;
  bool isBigImg = false;
  /// Counts the showings, so that a picture that arrives after the widget was hidden is dropped.
  int showing = 0;
};

/// A template may carry this beside an advert. It does nothing: the widget fetches its own pictures.
class ImageDownloadHelper : public engine::Component {};

}  // namespace game
