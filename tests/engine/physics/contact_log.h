/*
 * Records, in order, the contact callbacks that a node receives, for a test to take and compare,
 * and runs an optional reaction inside the callback.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace engine {

/// Notes the contacts of its node as "enter name", "exit name" and "hit name".
class ContactLog : public Component {
 public:
  // Leaves the log empty, so the next call returns what came since; the count of stays runs on.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }

  void OnTriggerEnter(Collider& other) override { Note("enter ", other); }
  void OnTriggerStay(Collider& /*other*/) override { ++stays; }
  void OnTriggerExit(Collider& other) override { Note("exit ", other); }
  void OnCollisionEnter(const Collision& collision) override {
    lastCollision = collision;
    Note("hit ", *collision.other);
  }

  std::function<void(Collider& other)> react;
  Collision lastCollision;
  int stays = 0;

 private:
  void Note(const std::string& what, Collider& other) {
    // The name is noted before the reaction runs, because that may destroy the other node or
    // throw.
    lines.push_back(what + other.GetNode().Name());
    if (react) react(other);
  }

  std::vector<std::string> lines;
};

}  // namespace engine
