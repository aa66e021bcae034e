#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "studio/pictures.h"

namespace studio {

/// How each subject is to be photographed.
struct Shoot {
  int size = 200;
  std::vector<float> yaws;
  float pitch = 15;
  /// Half of what a picture shows, in metres; by default the subject just fits.
  std::optional<float> radius;
  bool farMeshes = false;
  std::string machine;
  /// The empty name is the machine's first state.
  std::vector<std::string> states{""};
  /// Set on the machine before each state plays, as the game sets them.
  std::vector<std::string> flags;
  std::vector<float> times{0};
};

/// One strip for each state, standing on a lawn in the sun.
std::vector<Strip> Photograph(engine::Runtime& runtime, const std::string& subject, const Shoot& shoot);

/// Looks into a template that brings its own light and ground. A viewpoint is x, height over the ground, z, pitch, yaw.
std::vector<Strip> Survey(engine::Runtime& runtime, const std::string& subject,
                          const std::vector<std::vector<float>>& viewpoints, int width);

/// What the camera in a template sees, as a square picture.
engine::Image TakeOwnPicture(engine::Runtime& runtime, const std::string& subject, int size);

}  // namespace studio
