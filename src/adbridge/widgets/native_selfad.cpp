/*
 * Fetches advert material through the gateway and shows it as pictures and a text inside a panel.
 * Enabling the widget hides the old advert and leads to flushAd, at once or after a short delay.
 * The reply reaches OnAnswer, which reveals the widget, parses the material and starts the
 * downloads that fill in the sprites. The widgets share ShownAdvert through the world, so that a
 * new picture displaces the last one.
 */
#include "adbridge/widgets/native_selfad.h"

#include "adbridge/gateway/ad_manager.h"
#include "adbridge/widgets/channel_buttons.h"
#include "engine/core/text.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

using engine::Handle;
using engine::Node;
using engine::Platform;

constexpr std::string_view kThumbnailSuffix = ".short.webp";
constexpr int kLargestPictureSide = 2048;

/// The advert picture that was shown last.
struct ShownAdvert : engine::System {
  Handle<Node> picture;
};

// A value that ends in the suffix loses it, also where it is repeated: "a.png.short.webp" becomes
// "a.png". With the suffix only in the middle the value is returned unchanged.
std::string FullSizeUrl(std::string url) {
  if (!url.ends_with(kThumbnailSuffix)) return url;
  for (auto at = url.find(kThumbnailSuffix); at != std::string::npos; at = url.find(kThumbnailSuffix, at)) {
    url.erase(at, kThumbnailSuffix.size());
  }
  return url;
}

}  // namespace

std::map<std::string, std::string> ParseAdvertAnswer(std::string_view answer) {
  std::map<std::string, std::string> material;
  for (const auto part : engine::Split(answer, ';')) {
    const auto pieces = engine::Split(part, ',');
    // "logo,x;img" yields only logo = x, because its second part has a single piece.
    if (pieces.size() >= 2 && !pieces[0].empty())
      material[std::string(pieces[0])] = FullSizeUrl(std::string(pieces[1]));
  }
  return material;
}

void Native_Selfad::Describe(engine::Fields<Native_Selfad>& fields) {
  using Self = Native_Selfad;
  fields.Add("adtext", &Self::adtext).Add("logo", &Self::logo).Add("bg", &Self::bg).Add("isDelay", &Self::isDelay);
  fields.Add("watchBtn", &Self::watchBtn)
      .Add("adBg", &Self::adBg)
      .Add("parentBg", &Self::parentBg)
      .Add("isBigImg", &Self::isBigImg);
  fields.Method("flushAd", &Self::flushAd)
      .Method("onAdClick", &Self::onAdClick)
      .Method("CloseClick", &Self::CloseClick);
}

void Native_Selfad::OnEnable() {
  ShowAdvert(false);
  const ADManager& ads = *ADManager::_instance;
  if (!ads.isOPPO || ads.ggtype == ADManager::kAdvertsOff) {
    GetNode().SetActive(false);
    if (parentBg) parentBg->SetActive(false);
  } else if (isDelay) {
    // The panel may be closed again before this runs, which is why flushAd first checks that the
    // node is active.
    CallLater("flushAd", kAdvertWidgetDelay, [this] { flushAd(); });
  } else {
    flushAd();
  }
}

void Native_Selfad::OnDisable() {
  // Outdates the downloads under way: one asked for in showing 0 finds 1 here and is dropped, even
  // if the widget has been enabled again by then.
  ++showing;
  ShowTrimmings(false);
}

void Native_Selfad::flushAd() {
  if (!GetNode().IsActiveInScene()) return;
  // Taking the id empties the field, so it serves one request and the next falls back to the
  // setting for the picture size.
  std::string id = std::exchange(adIdString, {});
  if (id.empty()) id = Platform::Current().Setting<std::string>(isBigImg ? "bigNativeId" : "smallNativeId");
  ADManager::_instance->showNativeImageId({this, &Native_Selfad::OnAnswer}, std::move(id));
}

void Native_Selfad::onAdClick() {
  ADManager::_instance->nativeImageBtnClicked();
  ShowAdvert(false);
}

void Native_Selfad::OnAnswer(const std::optional<std::string>& answer) {
  if (!answer || answer->empty()) return;
  auto& shown = engine::World::Current().Get<ShownAdvert>();
  // The former picture is hidden before this one is shown, since it may be this widget's own; the
  // other order would leave it hidden after a second answer.
  if (const auto other = std::exchange(shown.picture, &bg->GetNode())) other->SetActive(false);
  ShowAdvert(true);
  adtext->SetText("查看广告");
  auto material = ParseAdvertAnswer(*answer);
  // A key that the answer lacks reads as an empty string, which LoadImage turns away, so the image
  // keeps the sprite it had.
  LoadImage(material["logo"], logo);
  LoadImage(material["img"].empty() ? material["icon"] : material["img"], bg);
}

void Native_Selfad::ShowAdvert(bool shown) {
  bg->GetNode().SetActive(shown);
  ShowTrimmings(shown);
}

void Native_Selfad::ShowTrimmings(bool shown) {
  for (Node* node : {watchBtn.Get(), adBg.Get()}) {
    if (node) node->SetActive(shown);
  }
}

void Native_Selfad::LoadImage(const std::string& url, Handle<engine::ui::Image> image) {
  if (!IsRunning() || !(url.starts_with("http://") || url.starts_with("https://"))) return;
  const auto show = [this, image, askedIn = showing](const engine::HttpResponse& response) {
    if (askedIn != showing) return;
    if (!response.Succeeded()) return engine::Log("====加载失败===={}", response.error);
    if (auto picture = engine::Image::Decode(response.body, kLargestPictureSide)) {
      image->sprite = engine::Sprite::FromImage(std::move(*picture), "advert");
    }
  };
  Platform::Current().GetNetwork().Get(url, {this, show});
}

}  // namespace game
