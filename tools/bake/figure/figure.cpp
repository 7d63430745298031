/*
 * Builds a skeleton from a description and turns it into a tree of objects. The constructor
 * settles the skin's colours first, because pieces have their colour names replaced as they are
 * added. It then takes the pieces in order: one with `joint` makes or changes a joint, any other
 * adds a part to the joint it is on, which must already exist. ToObject finally nests the joints
 * by their parent pointers, which stay valid because the deque only grows at its end.
 */
#include "bake/figure/figure.h"

namespace lumora {
namespace {

constexpr std::string_view kColorKeys[] = {"color", "colors", "bands", "top", "bottom", "backdrop"};
constexpr float kDarker = 0.76f, kLighter = 0.35f;  // For each "-" and "+" after a colour's name.

bool IsPair(const Node& name) { return name.Text("").ends_with('_'); }

// A piece without `skin` is worn in all of them, as the default is the skin asked for. A list such
// as [1, 3] names several.
bool WornIn(const Node& piece, int skin) {
  const Node& skins = piece["skin"];
  if (!skins.IsList()) return skins.Int(skin) == skin;
  return std::ranges::any_of(skins, [skin](const Node& each) { return each.Int() == skin; });
}

}  // namespace

Figure::Figure(const Node& description, int skin) : skin_(skin), colors_(description["colors"]) {
  if (description["skins"]) {
    // Laid over the shared colours, so a skin needs to name only those that differ.
    for (const Node& color : description["skins"][skin - 1]) colors_.Set(color.key(), color);
  }
  // The root has an empty name, so Find gives it to a piece without `on`.
  Node& root = joints_.emplace_back().object;
  if (description["object"]) root = description["object"];
  root.PlaceAt(description);
  Add(description["pieces"]);
}

void Figure::Add(const Node& piece) {
  if (!piece.IsMap()) {
    if (piece.IsScalar()) piece.Fail("expected a piece or a list of pieces");
    for (const Node& item : piece) Add(item);
    return;
  }
  if (!WornIn(piece, skin_)) return;
  const auto add = piece.Has("joint") ? &Figure::AddJoint : &Figure::AddPart;
  (this->*add)(piece, Side::Right);
  // A joint is a pair by its own name, a part by the name of what it is on.
  if (IsPair(piece.Has("joint") ? piece["joint"] : piece["on"])) (this->*add)(piece, Side::Left);
}

Figure::Joint* Figure::Find(const std::string& name) {
  const auto found = std::ranges::find(joints_, name, &Joint::name);
  return found != joints_.end() ? &*found : nullptr;
}

Figure::Joint& Figure::Holder(const Node& piece, Side side) {
  std::string name = piece["on"].Text("");
  // The side's letter replaces the underscore: `arm_` becomes armR and armL. A plain name gives
  // both sides the same joint.
  if (IsPair(piece["on"])) name.back() = side == Side::Left ? 'L' : 'R';
  Joint* joint = Find(name);
  if (!joint) piece["on"].Fail(fmt::format("there is no joint '{}' yet", name));
  return *joint;
}

// Naming a joint again changes it, which is how a figure alters a shared skeleton.
void Figure::AddJoint(const Node& piece, Side side) {
  piece.AllowOnly({"joint", "on", "at", "turn", "scale", "cloth", "object", "skin"});
  std::string name = piece["joint"].Text();
  if (IsPair(piece["joint"])) name.back() = side == Side::Left ? 'L' : 'R';
  // The holder is looked up for a new joint only, so naming a joint again leaves its parent as it
  // was.
  if (!Find(name)) joints_.push_back({name, &Holder(piece, side)});

  Node& object = Find(name)->object;
  const float flip = side == Side::Left ? -1 : 1;
  object.PlaceAt(piece);
  object.Set("name", name);
  // The left side is mirrored in x: `at` [2, 3, 0] becomes [-2, 3, 0], and `turn` [10, 20, 30]
  // becomes [10, -20, -30]. Keys that the piece lacks keep their earlier values.
  if (piece["at"]) object.Set("position", piece["at"].ToVec3() * Vec3{flip, 1, 1});
  if (piece["turn"]) object.Set("rotation", piece["turn"].ToVec3() * Vec3{1, flip, flip});
  if (piece["scale"]) object.Set("scale", piece["scale"]);
  if (piece["cloth"]) object.Set("ClothJoint", Node::Map({{"stiffness", piece["cloth"]}}));
  for (const Node& member : piece["object"]) object.Set(member.key(), Coloured(member));
}

void Figure::AddPart(const Node& piece, Side side) {
  Node part = Coloured(piece);
  part.Remove("on");
  part.Remove("skin");
  // The left part is the same description inside a group with x reversed, so its own numbers stay
  // as written.
  if (side == Side::Left) part = Node::Map({{"parts", part}, {"scale", Vec3{-1, 1, 1}}});
  Holder(piece, side).parts.Add(std::move(part.PlaceAt(piece)));
}

Node Figure::Coloured(Node node) const {
  Colour(node, false);
  return node;
}

// `isColor` says whether the items of a list are colours, since they have no keys to tell by. In a
// map each key decides for itself.
void Figure::Colour(Node& node, bool isColor) const {
  for (Node& item : node.items()) {
    const bool holdsColor =
        node.IsList() ? isColor : std::ranges::count(kColorKeys, item.key()) > 0;
    if (!holdsColor || !item.IsScalar() || item.IsNumber() || item.Text().starts_with('#')) {
      Colour(item, holdsColor);
      continue;
    }
    const std::string text = item.Text();
    // Steps after the name apply from left to right: with `stone` as #646464, "stone-" gives 100 *
    // 0.76 = 76, so #4c4c4c, and "stone-+" then goes 0.35 of the way to white, to #8b8b8b.
    const size_t end = std::min(text.find_first_of("+-"), text.size());
    const Node& named = colors_[text.substr(0, end)];
    if (!named) item.Fail(fmt::format("the figure has no colour '{}'", text));
    Vec3 rgb = named.ToColor().rgb();
    for (const char step : text.substr(end)) {
      rgb = step == '-' ? rgb * kDarker : Lerp(rgb, Vec3{1}, kLighter);
    }
    const glm::ivec3 bytes = glm::round(rgb * 255.f);
    Node color(fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b));
    color.PlaceAt(item);
    if (node.IsList()) {
      item = std::move(color);
    } else {
      node.Set(std::string(item.key()), std::move(color));
    }
  }
}

Node Figure::ToObject(const KeepModel& keep) const { return ToObject(joints_.front(), keep); }

Node Figure::ToObject(const Joint& joint, const KeepModel& keep) const {
  Node object = joint.object;
  if (joint.parts.size() > 0) {
    Node renderer = Node::Map({{"mesh", keep(joint.name, joint.parts)}, {"castShadows", true}});
    // Fields from the description come last and so win over the mesh and shadows set above.
    for (const Node& field : object["MeshRenderer"]) renderer.Set(field.key(), field);
    object.Set("MeshRenderer", std::move(renderer));
  }
  // Children written in the description come first, then the joints in the order they were made.
  Node children = object["children"];
  for (const Joint& child : joints_) {
    if (child.parent == &joint) children.Add(ToObject(child, keep));
  }
  if (children) object.Set("children", std::move(children));
  return object;
}

}  // namespace lumora
