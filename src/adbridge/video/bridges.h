#pragma once

#include <string>

#include "engine/scene/callback.h"

namespace game::native {

/// What one kind of device offers of adverts, analytics and facts about the app.
class IBridge {
 public:
  virtual ~IBridge() = default;

  virtual void showInsertAd() = 0;
  virtual void showBannerAd() = 0;
  virtual void showVideoAd(engine::Callback<> succeedCallBack, engine::Callback<> failCallBack) = 0;
  virtual void toastShow(const std::string& a_Str, bool a_IsLongTime) = 0;
  virtual int getAderStrategy() = 0;
  virtual std::string getGameVersion() { return "0.0.0"; }
  virtual std::string getUMKey() = 0;
  virtual std::string getUMChannel() = 0;
  virtual std::string getPackageName() = 0;
  virtual void exitGame() = 0;
  virtual void startLevel(const std::string& a_Level) = 0;
  virtual void finishLevel(const std::string& a_Level) = 0;
  virtual void failLevel(const std::string& a_Level) = 0;
};

/// Hands interstitials and videos to the gateway. It holds no activity, so its queries give their fallbacks
/// and its toast and exit only log an error.
class BridgeAndroid final : public IBridge {
 public:
  void showInsertAd() override;
  void showBannerAd() override {}
  void showVideoAd(engine::Callback<> succeedCallBack, engine::Callback<> failCallBack) override;
  void toastShow(const std::string& a_Str, bool a_IsLongTime) override;
  int getAderStrategy() override { return 0; }
  std::string getUMKey() override { return "000000000"; }
  std::string getUMChannel() override { return "DEMO"; }
  std::string getPackageName() override { return "org.game.example"; }
  void exitGame() override;
  void startLevel(const std::string& a_Level) override { ReportLevel("startLevel", a_Level); }
  void finishLevel(const std::string& a_Level) override { ReportLevel("finishLevel", a_Level); }
  void failLevel(const std::string& a_Level) override { ReportLevel("failLevel", a_Level); }
  void ShowAdDebug();

  /// The Java class that takes the level events; while empty they do nothing.
  std::string umengGameClass;

 private:
  void ReportLevel(const char* method, const std::string& level) const;
};

/// Shows no adverts and reports nothing.
class BridgeIOS final : public IBridge {
 public:
  void showInsertAd() override {}
  void showBannerAd() override {}
  void showVideoAd(engine::Callback<> /*succeedCallBack*/, engine::Callback<> /*failCallBack*/) override {}
  void toastShow(const std::string& /*a_Str*/, bool /*a_IsLongTime*/) override {}
  int getAderStrategy() override { return 3; }
  std::string getUMKey() override;
  std::string getUMChannel() override { return "DEMO"; }
  std::string getPackageName() override;
  void exitGame() override;
  void startLevel(const std::string& /*a_Level*/) override {}
  void finishLevel(const std::string& /*a_Level*/) override {}
  void failLevel(const std::string& /*a_Level*/) override {}
};

/// Uses the gateway like the Android bridge, and logs every call.
class BridgePC final : public IBridge {
 public:
  void showInsertAd() override;
  void showBannerAd() override;
  void showVideoAd(engine::Callback<> succeedCallBack, engine::Callback<> failCallBack) override;
  void toastShow(const std::string& a_Str, bool a_IsLongTime) override;
  int getAderStrategy() override { return 0; }
  std::string getUMKey() override { return "00000000"; }
  std::string getUMChannel() override { return "Demo"; }
  std::string getPackageName() override { return "org.game.test"; }
  void exitGame() override;
  void startLevel(const std::string& a_Level) override;
  void finishLevel(const std::string& a_Level) override;
  void failLevel(const std::string& a_Level) override;
  void ShowAdDebug();
};

}  // namespace game::native
