/*
 * Gives the clip names that callers pass to SoundManager, which looks them up by exact spelling
 * among the clips of the "Audio" folder.
 */
#pragma once

namespace game {

/// The names of the common clips.
struct SoundName {
  static constexpr char music_gameScene[] = "music_gameScene";
  static constexpr char music_bossScene[] = "music_bossScene";
  // The value lacks the "music_" prefix of its constant; the lookup uses the value.
  static constexpr char music_menuScene[] = "menuScene";
  // SoundPlay takes this as its default and plays it at half volume.
  static constexpr char button[] = "button";
  static constexpr char atk_fist[] = "atk_fist";
  static constexpr char atk_pistol[] = "atk_pistol";
  static constexpr char award[] = "award";
  static constexpr char get[] = "get";
  static constexpr char playerDie[] = "playerDie";
  // The clip's name has no "_1".
  static constexpr char playerHit_1[] = "playerHit";
  static constexpr char run[] = "run";
  static constexpr char shotgun[] = "shotgun";
  static constexpr char putDown[] = "putDown";
  static constexpr char bigSceneMusic[] = "bigSceneMusic";
  static constexpr char eat[] = "eat";
  static constexpr char drink[] = "drink";
  static constexpr char tree_fall[] = "tree_fall";
  static constexpr char rock_smash[] = "rock_smash";
};

}  // namespace game
