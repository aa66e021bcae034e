/*
 * Makes readable type names for error messages, including the one thrown for an empty handle.
 */
#include "engine/scene/type_name.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <cxxabi.h>

#include "engine/scene/handle.h"

namespace engine {

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with `malloc`, hence `std::free`; on failure it returns null and the
  // raw name is used.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : type.name();
}

void ThrowEmptyHandle(const std::type_info& pointerType) {
  throw std::logic_error("used an empty handle (" + TypeName(pointerType) + ")");
}

}  // namespace engine
