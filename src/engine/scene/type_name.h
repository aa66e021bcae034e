#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A type as the source code spells it, for messages.
std::string TypeName(const std::type_info& type);

}  // namespace engine
