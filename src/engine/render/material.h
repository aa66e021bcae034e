#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace engine {

/// Values of the properties "_SrcBlend" and "_DstBlend".
enum class BlendFactor { Zero = 0, One = 1, SourceAlpha = 5, OneMinusSourceAlpha = 10 };

/// How a surface is drawn: a shader with named properties.
///
/// "Standard" is lit and multiplies the mesh's own colours by `color`. It follows the ints "_SrcBlend", "_DstBlend"
/// and "_ZWrite" and the keywords "_ALPHATEST_ON", "_ALPHABLEND_ON" and "_ALPHAPREMULTIPLY_ON".
/// "_Wash", 0 to 1, bleaches the mesh's colours first, so that `color` shows true on any of them.
/// "Unlit" is the same without light. On UI images, "HoleMask" leaves a round hole of the radius "_Slider"
/// around "_Center", both in canvas units from the screen's centre, and "Grey" drains the colour.
class Material {
 public:
  enum class Blend { Alpha, Additive };

  static constexpr int kOpaqueQueue = 2000;
  static constexpr int kTransparentQueue = 3000;

  static void Describe(Fields<Material>& fields);
  /// A document with the fields of a material.
  static Asset<Material> Find(std::string_view path);
  /// The material that content gives by its path or writes out in place.
  static Asset<Material> FromValue(const Value& value);
  /// Opaque, lit and white.
  static const Asset<Material>& Default();

  // A property that was never set reads as 0.
  void SetInt(std::string_view property, int value);
  int GetInt(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property) const;
  void SetVector(std::string_view property, Vec4 value);
  Vec4 GetVector(std::string_view property) const;
  void SetKeyword(std::string_view keyword, bool on);
  bool HasKeyword(std::string_view keyword) const;
  /// Sets the blend properties, the keyword and the queue together.
  void SetBlend(Blend blend);

  std::string name;
  std::string shader = "Standard";
  Color color = kWhite;
  /// Lower queues are drawn first; from `kTransparentQueue` on, far things before near ones.
  int renderQueue = kOpaqueQueue;

 private:
  void SetKeywords(const std::vector<std::string>& names);

  std::map<std::string, Vec4, std::less<>> properties{{"_SrcBlend", Vec4(1)}, {"_ZWrite", Vec4(1)}};
  std::vector<std::string> keywords;
};

}  // namespace engine
