#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "playtest/player.h"

namespace playtest {

/// Plays at random, by real input only, to find what no script thought of. One seed always gives the same play.
/// It fails on a reported fault, on a save that does not load, and on a state that the player cannot leave.
class Monkey {
 public:
  explicit Monkey(Player& player);

  /// Throws `PlayError`, naming the seed and the last things that it did.
  void Play(double seconds);
  /// How many differently named controls it has tapped.
  int ControlsTapped() const { return static_cast<int>(taps.size()); }

 private:
  struct Control {
    std::string name;
    engine::Vec2 pixel;
  };

  // monkey.cpp
  void Act();
  void TapControl();
  void TapRepeatedly();
  void TapTwoAtOnce();
  void TapAnywhere();
  void DragControl();
  void DragAnywhere();
  void UseSpareFinger();
  void PushStick();
  void UseKey();
  void Travel();
  void Fight();
  void FollowTutorial();
  void AnswerAdvert();
  void SwitchNetwork();
  void Idle();
  void Restart();

  /// What a touch would reach now.
  std::vector<Control> Controls() const;
  /// Favours what it has tapped least, so that it gets to the far corners of the screens.
  Control PickControl();
  engine::Vec2 AnyPixel();
  bool OneIn(int count) { return random.Int(0, count) == 0; }
  template <class List>
  const auto& AnyOf(const List& list) {
    return list[random.Int(0, static_cast<int>(std::size(list)))];
  }
  /// Runs an errand of the other drivers, which may well fail here. Only a fault of the game is passed on.
  void Attempt(const std::function<void()>& errand);
  void LetGo();
  void Note(std::string deed);

  // monkey_checks.cpp
  void CheckSaves() const;
  /// Tries, as a sensible person would, to get back to the island and walk.
  void CheckFreedom();
  bool WalksAway();
  bool IsStickInReach() const;
  bool IsInTutorial() const;

  Player& player;
  engine::Random random;
  std::map<std::string, int> taps;
  std::vector<std::string> lastDeeds;
};

}  // namespace playtest
