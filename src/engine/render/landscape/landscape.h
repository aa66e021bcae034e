#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/landscape/place.h"
#include "engine/render/landscape/region.h"

namespace engine {

/// A square of ground, from the origin along +x and +z, as rules shape and paint it;
/// docs/content/landscapes.md gives the format.
class Landscape {
 public:
  /// Colours its region, over the coats before it.
  struct Coat : Region {
    static void Describe(Fields<Coat>& fields);

    Color color = kWhite;
    /// The metres over which it fades in from its edge; 0 is a sharp edge.
    float blend = 0;
    /// How much facets differ in brightness.
    float vary = 0.02F;
    float glow = 0;
  };

  static Asset<Landscape> Find(std::string_view path);
  /// Throws `DataError` for whatever is wrong with the document.
  explicit Landscape(const Value& document);

  const std::shared_ptr<const HeightField>& Heights() const { return heights; }
  /// The point of the ground at (x, z).
  Vec3 Ground(Vec2 point) const { return {point.x, heights->HeightAt(point.x, point.y), point.y}; }
  Vec3 Normal(Vec3 point) const { return heights->NormalAt(point.x, point.z); }
  const std::vector<Coat>& Coats() const { return coats; }
  /// The places that a name or a list of names means.
  std::vector<const Place*> PlacesNamed(const Value& names) const;

 private:
  void ReadPlaces(const Value& document);

  std::shared_ptr<const HeightField> heights;
  std::map<std::string, Place, std::less<>> places;
  std::vector<Coat> coats;
};

}  // namespace engine
