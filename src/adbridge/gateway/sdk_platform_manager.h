#pragma once

namespace game {

/// The place where a store's own library would be started. The Java side starts them all, so there is nothing to do.
class SDKPlatformManager {
 public:
  static const SDKPlatformManager& getInstance() {
    static const SDKPlatformManager instance;
    return instance;
  }

  void SDKInit() const {}
};

}  // namespace game
