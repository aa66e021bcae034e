// All that a component's source file usually needs of the scene.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/signal.h"
#include "engine/scene/template.h"
#include "engine/scene/tween.h"
#include "engine/scene/world.h"
