#pragma once

#include <string>

namespace game {

enum class AdCallbackType { OnAdShow, OnAdFailed, OnAdReady, OnAdClick, OnVideoPlayComplete, OnAdClose };

struct AdReward {
  std::string uuid;
  int source = 0;
  int type = 0;
  int count = 0;
  std::string promptSucc;
  std::string promptFail;
};

/// Can be registered with `NativeBridge`, which keeps its listeners but has no results to tell them.
class IAdverListener {
 public:
  virtual ~IAdverListener() = default;
  virtual void onAdverResult(AdCallbackType a_Result, const AdReward& a_Reward) = 0;

  std::string uuid;
};

}  // namespace game
