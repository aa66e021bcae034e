/*
 * Turns the document of one clip into tracks of values at shared key times, plus waves and events.
 * Poses are first read into maps from target and channel to a value, which can be mirrored and
 * laid over each other before they reach a track. ClipReader then fills tracks from those maps,
 * adds waves, and works out slopes only when no more tracks can appear. Targets are collected in a
 * list that the caller passes in, and tracks hold indexes into it.
 */
#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "engine/anim/clip.h"
#include "engine/core/fields.h"
#include "engine/core/text.h"

namespace engine::anim {
namespace {

// The order must match Channel, since ReadEntry casts a name's index here to the enum.
constexpr std::array<std::string_view, kChannelCount> kChannelNames{"turn", "move", "scale", "tint", "alpha"};
constexpr int kMaxPoseDepth = 16;

struct ClipDocument {
  static void Describe(Fields<ClipDocument>& fields) {
    fields.Add("seconds", &ClipDocument::seconds).Add("loop", &ClipDocument::loop).Add("linear", &ClipDocument::linear);
    fields.Add("base", &ClipDocument::base).Add("keys", &ClipDocument::keys).Add("waves", &ClipDocument::waves);
    fields.Add("events", &ClipDocument::events);
  }

  float seconds = 1;
  bool loop = false;
  bool linear = false;
  Value base, keys, waves, events;
};

using Slot = std::pair<std::string, Channel>;

struct Setting {
  Vec3 value;
  Origin origin;
};

using KeyPose = std::map<Slot, Setting>;

// Times are shares of the clip, not seconds: in a clip of 2 seconds, "0.25" is half a second in.
float ReadTime(std::string_view key, const Value& where) {
  const auto time = ParseDouble(key);
  if (!time || *time < 0 || *time > 1) where.Fail(fmt::format("\"{}\" is no share of the clip from 0 to 1", key));
  return static_cast<float>(*time);
}

std::string OtherSide(std::string name) {
  if (name.ends_with("_l") || name.ends_with("_r")) name.back() = name.back() == 'l' ? 'r' : 'l';
  return name;
}

// Reflects along x: a move flips x, while a turn keeps x and flips y and z. A name without a side
// stays as it is, but its values still flip.
KeyPose Mirrored(const KeyPose& pose) {
  KeyPose mirrored;
  for (const auto& [slot, setting] : pose) {
    const Vec3 flip = slot.second == Channel::Turn   ? Vec3(1, -1, -1)
                      : slot.second == Channel::Move ? Vec3(-1, 1, 1)
                                                     : kOne;
    mirrored[{OtherSide(slot.first), slot.second}] = {setting.value * flip, setting.origin};
  }
  return mirrored;
}

void Overlay(KeyPose& pose, const KeyPose& above) {
  for (const auto& [slot, setting] : above) pose[slot] = setting;
}

/// The channels that one entry of a pose sets.
KeyPose ReadEntry(std::string name, const Value& value) {
  // "arm_*" is read as "arm_l" and then completed with the mirrored "arm_r". The new name no
  // longer ends in "_*", so this recursion is one deep.
  if (name.ends_with("_*")) {
    name.back() = 'l';
    KeyPose both = ReadEntry(name, value);
    Overlay(both, Mirrored(both));
    return both;
  }
  if (!value.IsMap()) return {{{name, Channel::Turn}, {engine::Read<Vec3>(value), value.origin}}};
  KeyPose pose;
  for (const auto& [key, member] : value.Members()) {
    const auto* known = std::ranges::find(kChannelNames, key);
    if (known == kChannelNames.end())
      member.Fail(fmt::format("expected turn, move, scale, tint or alpha, not \"{}\"", key));
    const auto channel = static_cast<Channel>(known - kChannelNames.begin());
    if (channel == Channel::Tint) {
      const auto color = engine::Read<Color>(member);
      pose[{name, channel}] = {{color.r, color.g, color.b}, member.origin};
    } else {
      pose[{name, channel}] = {engine::Read<Vec3>(member), member.origin};
    }
  }
  return pose;
}

/// The slope at a key between two rises: flat at a turning point, so that the curve never overshoots a key.
Vec3 SlopeBetween(Vec3 before, Vec3 after) {
  // The harmonic mean leans to the gentler side: rises of 1 and 3 give 1.5, not 2.
  Vec3 slope = kZero;
  for (int i = 0; i < 3; ++i) {
    if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
  }
  return slope;
}

class ClipReader {
 public:
  ClipReader(const Value& poses, std::vector<Target>& targets) : poses(poses), targets(targets) {}

  Clip Read(std::string name, const Value& value) {
    const auto document = engine::Read<ClipDocument>(content::ResolveInheritance(value));
    if (document.seconds <= 0) value.Fail("a clip lasts longer than 0 seconds");
    clip = {std::move(name), document.seconds, document.loop, document.linear};
    ReadKeys(document);
    ReadWaves(document.waves);
    for (auto& track : clip.tracks) FindSlopes(track);
    for (const auto& [time, events] : document.events.Members()) ReadEvents(ReadTime(time, events), events);
    // Playback stops at the first event past its time, so they must be in order; those at the same
    // time keep the order in which they were read.
    std::ranges::stable_sort(clip.events, {}, &Event::time);
    return std::move(clip);
  }

 private:
  KeyPose ReadPose(const Value& value, int depth = 0) const {
    if (depth > kMaxPoseDepth) value.Fail("the poses refer to each other in a circle");
    if (value.IsNumber()) {
      const auto key = keys.find(engine::Read<float>(value));
      if (key == keys.end()) value.Fail("no key above has this time");
      return key->second;
    }
    if (value.IsString()) {
      const Value* named = poses.Find(value.AsString());
      if (!named) value.Fail(fmt::format("there is no pose \"{}\"", value.AsString()));
      return ReadPose(*named, depth + 1);
    }
    KeyPose pose;
    if (value.IsList()) {
      for (const Value& item : value.Items()) Overlay(pose, ReadPose(item, depth + 1));
      return pose;
    }
    // Own entries are kept apart and laid on top at the end, so they win over "pose", "like" and
    // "mirror" wherever those stand in the map.
    KeyPose own;
    for (const auto& [name, member] : value.Members()) {
      if (member.IsNull()) continue;
      if (name == "pose" || name == "like") {
        Overlay(pose, ReadPose(member, depth + 1));
      } else if (name == "mirror") {
        Overlay(pose, Mirrored(ReadPose(member, depth + 1)));
      } else {
        Overlay(own, ReadEntry(name, member));
      }
    }
    Overlay(pose, own);
    return pose;
  }

  void ReadKeys(const ClipDocument& document) {
    for (const auto& [time, pose] : document.keys.Members()) {
      // The right side runs first, so a number in the pose finds only keys that were read before.
      if (!pose.IsNull()) keys[ReadTime(time, pose)] = ReadPose(pose);
    }
    if (keys.empty()) keys[0] = {};
    // A loop ends on a copy of its first key one pass later: keys at 0.2 and 0.7 gain one at 1.2.
    // If the first is at 0, a key written at 1 is kept instead.
    if (const auto [first, pose] = *keys.begin(); clip.loop) keys.try_emplace(first + 1, pose);
    for (const auto& key : keys) clip.times.push_back(key.first);

    // The base fills every key time, and each key then overwrites just the channels it sets.
    // Without a base, the channels a key leaves out hold their rest value there.
    for (const auto& [slot, setting] : ReadPose(document.base))
      std::ranges::fill(TrackOf(slot, setting.origin).values, setting.value);
    for (std::size_t i = 0; i < clip.times.size(); ++i) {
      for (const auto& [slot, setting] : keys[clip.times[i]]) TrackOf(slot, setting.origin).values[i] = setting.value;
    }
  }

  void ReadWaves(const Value& waves) {
    for (auto [name, wave] : waves.Members()) {
      const auto take = [&wave = wave](std::string_view key, float fallback) {
        const float number = wave.Find(key) ? engine::Read<float>(wave.At(key)) : fallback;
        // Removed once read, or ReadEntry would reject it as an unknown channel.
        wave.Remove(key);
        return number;
      };
      if (wave.IsNull()) continue;
      const float cycles = take("cycles", 1);
      const float phase = take("phase", 0);
      // What follows "#" only tells entries apart: "spine" and "spine#2" both add waves to
      // "spine".
      for (const auto& [slot, setting] : ReadEntry(name.substr(0, name.find('#')), wave)) {
        TrackOf(slot, setting.origin).waves.push_back({setting.value, cycles, phase});
      }
    }
  }

  void ReadEvents(float time, const Value& value) {
    if (value.IsList() || value.IsNull()) {
      for (const Value& item : value.Items()) ReadEvents(time, item);
    } else if (value.IsMap()) {
      clip.events.push_back({time, value.At("call"), value.At("with")});
    } else {
      clip.events.push_back({time, value});
    }
  }

  // Finds or makes the track of a slot. The reference lasts until the next track is added, so
  // callers use it at once.
  Clip::Track& TrackOf(const Slot& slot, Origin origin) {
    auto target = std::ranges::find(targets, slot.first, [](const Target& known) { return known.name.AsString(); });
    if (target == targets.end()) {
      // New targets go to the end, so indexes held by earlier clips stay right. The origin lets a
      // failed binding point to the first use of the name.
      target = targets.insert(target, {Value(slot.first)});
      target->name.origin = origin;
    }
    target->used[static_cast<int>(slot.second)] = true;
    const auto index = static_cast<int>(target - targets.begin());
    for (auto& track : clip.tracks) {
      if (track.target == index && track.channel == slot.second) return track;
    }
    return clip.tracks.emplace_back(
        Clip::Track{index, slot.second, std::vector(clip.times.size(), RestValue(slot.second))});
  }

  void FindSlopes(Clip::Track& track) const {
    const std::size_t last = clip.times.size() - 1;
    const auto rise = [&](std::size_t i) {
      return (track.values[i + 1] - track.values[i]) / (clip.times[i + 1] - clip.times[i]);
    };
    track.slopes.assign(last + 1, kZero);
    for (std::size_t i = 1; i < last; ++i) track.slopes[i] = SlopeBetween(rise(i - 1), rise(i));
    // The two ends meet in a loop, so they share one slope, taken from the rise into the end and
    // the rise out of the start.
    if (clip.loop) track.slopes.front() = track.slopes.back() = SlopeBetween(rise(last - 1), rise(0));
  }

  const Value& poses;
  std::vector<Target>& targets;
  std::map<float, KeyPose> keys;
  Clip clip;
};

}  // namespace

Clip Clip::Read(std::string name, const Value& document, const Value& poses, std::vector<Target>& targets) {
  return ClipReader(poses, targets).Read(std::move(name), document);
}

}  // namespace engine::anim
