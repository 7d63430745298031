/*
 * Turns the node tree of a clip into curves and timed events. Read settles the length first,
 * because the curves are read with it and the events are checked against it. The key of each track
 * is split into object path, property and axis, and its curve is then read from the same node. Bad
 * input is reported through Fail on the node that holds it.
 */
#include "engine/animation/animation_clip.h"

#include "engine/scene/fields.h"

namespace lumora {
namespace {

using Kind = AnimatedProperty::Kind;

struct ObjectProperty {
  std::string_view name;
  Kind kind;
  bool relative;
};
constexpr ObjectProperty kObjectProperties[] = {
    {"position", Kind::Position, false}, {"offset", Kind::Position, true},
    {"rotation", Kind::Rotation, false}, {"turn", Kind::Rotation, true},
    {"scale", Kind::Scale, false},       {"active", Kind::Active, false},
};

// Takes a closing ".x" or ".a" off the name.
int TakeAxis(std::string_view& name) {
  if (name.size() < 3 || name[name.size() - 2] != '.') return AnimationClip::kEveryAxis;
  const size_t index = std::string_view("xyzwrgba").find(name.back());
  if (index == std::string_view::npos) return AnimationClip::kEveryAxis;
  name.remove_suffix(2);
  // Colour letters share the axes of xyzw: "position.y" gives 1 and leaves "position", while a
  // closing ".a" is found at 7 and gives 3.
  return int(index % 4);
}

// The key is "Path:property", where the property is one of the object's or "Component.field".
AnimationClip::Track ReadTarget(const Node& member) {
  AnimationClip::Track track;
  track.source.PlaceAt(member);
  std::string_view name = member.key();
  // The last colon divides the key, so a path may contain colons itself. Without one the path
  // stays empty, which means the animator's own object.
  if (const size_t colon = name.rfind(':'); colon != std::string_view::npos) {
    track.property.path = name.substr(0, colon);
    name.remove_prefix(colon + 1);
  }
  track.axis = TakeAxis(name);

  const auto known = std::ranges::find(kObjectProperties, name, &ObjectProperty::name);
  if (known != std::end(kObjectProperties)) {
    track.property.kind = known->kind;
    track.relative = known->relative;
    return track;
  }
  const size_t dot = name.find('.');
  if (dot == std::string_view::npos || !ComponentType::Find(name.substr(0, dot))) {
    member.Fail(fmt::format(
        "'{}' is not position, offset, rotation, turn, scale, active or Component.field", name));
  }
  track.property.kind = Kind::Field;
  track.property.component = name.substr(0, dot);
  // Split at the first dot, so the field keeps any later ones.
  track.property.field = name.substr(dot + 1);
  return track;
}

float LatestKeyTime(const Node& tracks) {
  float latest = 0;
  for (const Node& track : tracks) {
    if (!track.IsMap()) continue;
    for (const Node& key : track) latest = std::max(latest, ReadKeyTime(key));
  }
  // Keys that all lie at 0, or no keys at all, give a length of 1, since Read refuses a length of
  // 0.
  return latest > 0 ? latest : 1;
}

}  // namespace

LUMORA_ASSET(AnimationClip);

void AnimationClip::Read(const Node& node) {
  node.AllowOnly({"length", "loop", "ease", "tracks", "events"});
  length = node["length"].Float(LatestKeyTime(node["tracks"]));
  if (length <= 0) node.Fail("a clip must have a length");
  loop = node["loop"].Bool(false);

  Curve::Options options{length, loop, {}};
  ReadValue(options.ease, node["ease"]);
  for (const Node& member : node["tracks"]) {
    tracks.push_back(ReadTarget(member));
    tracks.back().curve.Read(member, options);
  }
  for (const Node& member : node["events"]) {
    const float time = ReadKeyTime(member);
    // An event exactly at the end is allowed; SendEvents in the animator has a case for it.
    if (time > length) member.Fail("the event comes after the end of the clip");
    // A list holds a name and a number; plain text is a name alone, and its value stays 0.
    events.push_back(member.IsList() ? Event{time, member[0].Text(), member[1].Float()}
                                     : Event{time, member.Text()});
  }
}

}  // namespace lumora
