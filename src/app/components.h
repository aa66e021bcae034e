#pragma once

namespace game {

/// Lets content use every component of the game.
void RegisterGameComponents();

// Each folder of the game lists its own in its components.cpp.
void RegisterFrameworkComponents();
void RegisterWorldComponents();
void RegisterCraftingComponents();
void RegisterCreaturesComponents();
void RegisterProgressionComponents();
void RegisterAdbridgeComponents();

}  // namespace game
