#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/random.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/model/part.h"
#include "engine/render/model/surface.h"

namespace engine::model {

/// Places, copies and paints a model's parts, and joins them into one mesh.
class Assembler {
 public:
  /// Shapes that measure less than `leastSize` are left out.
  Assembler(const Skeleton& skeleton, Detail detail, float leastSize);

  /// `document` is the model's root part; what belongs only to the model as a whole is ignored.
  std::shared_ptr<Mesh> Assemble(const Value& document);

 private:
  /// Where in the model a part lies.
  struct Context {
    Style style;
    Mat4 matrix{1};
    bool swapsSides = false;
    bool keptWhenSmall = false;
    int depth = 0;
    /// Depends only on the part's place among the others, so that both meshes are roughened alike.
    std::uint64_t seed = 1;
  };

  void AddModel(Value document, const Context& context);
  void AddPart(const Value& value, const Context& outer);
  void AddContents(const Part& part, const Context& context);
  void AddShape(const Part& part, const Context& context);
  void BindToBone(MeshBuilder::Corner& corner, const Value& bone, bool swapsSides) const;

  const Skeleton& skeleton;
  Detail detail;
  float leastSize;
  MeshBuilder builder;
};

}  // namespace engine::model
