#pragma once

namespace game {

/// What a marker at the screen's edge leads to.
enum class TraceType { End, MainTask, Door, House };

}  // namespace game
