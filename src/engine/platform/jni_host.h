#pragma once

#include <memory>

#include "engine/platform/host_link.h"

namespace engine {

/// The link to a running Java machine, given as its `JavaVM*`, that has the class org.bramblekeep.Engine.
/// Make and use it on the game's thread, one at a time. Throws `HostError`.
std::unique_ptr<HostLink> MakeJniHost(void* javaMachine);

}  // namespace engine
