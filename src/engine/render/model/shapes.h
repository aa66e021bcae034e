#pragma once

#include "engine/render/model/part.h"
#include "engine/render/model/surface.h"

namespace engine::model {

/// The skin of the shape that `part` names; it is empty for a part without one, and points into the part.
/// Throws `DataError` for measures that make no such shape.
Surface BuildShape(const Part& part, const Style& style, Detail detail);

}  // namespace engine::model
