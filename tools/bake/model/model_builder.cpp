/*
 * Builds a mesh from a tree of parts. BuildPart walks the tree and hands the style down by value,
 * so siblings do not see each other's changes; a leaf goes to BuildShape, and a group collects
 * what its children built. A part of either kind places, copies and tints its own faces, innermost
 * first, so a group's modifiers act on finished children. Build then packs the faces into vertices
 * and indices.
 */
#include "bake/model/model_builder.h"

#include <utility>

#include "bake/model/shapes.h"
#include "engine/base/random.h"

namespace lumora::model {
namespace {

// Each list, 'parts' and 'model' on the way down adds one, so a cycle of models ends in an error
// instead of endless recursion.
constexpr int kDeepestNesting = 32;
// How nearly a face must look up or down to count as a top or a bottom.
constexpr float kFlatEnough = 0.55f;
// The cosine of about 26 degrees: a face that leans further from the named side stays.
constexpr float kOmitAlignment = 0.9f;

// What a group hands down to the parts that do not say otherwise.
constexpr std::string_view kInherited[] = {"color", "bands",  "top",      "bottom", "glow",
                                           "vary",  "smooth", "twoSided", "anchor"};
constexpr std::string_view kModifiers[] = {"at",      "turn",   "scale", "mirror", "ring", "row",
                                           "scatter", "jitter", "seed",  "omit",   "tint", "mist"};

template <class List>
bool Contains(const List& list, std::string_view key) {
  return std::ranges::find(list, key) != std::end(list);
}

void CheckKeys(const Node& part, std::string_view name, std::span<const std::string_view> options) {
  for (const Node& member : part) {
    const std::string& key = member.key();
    if (key != name && !Contains(options, key) && !Contains(kInherited, key) &&
        !Contains(kModifiers, key)) {
      member.Fail(fmt::format("'{}' has no option '{}'", name, key));
    }
  }
}

Color Gradient(const Node& colors, float t) {
  if (!colors.IsList() || colors[0].IsNumber()) return colors.ToColor();
  // The colours are spread evenly: with three of them, 0.75 gives i = 1 and a blend halfway from
  // the second to the third. At 1, i is already the last, hence the min below.
  const int last = int(colors.size()) - 1, i = int(t * last);
  return Lerp(colors[i].ToColor(), colors[std::min(i + 1, last)].ToColor(), t * last - i);
}

void Paint(Faces& faces, const Node& style, int seed) {
  RandomStream random(seed + faces.size());
  const Node& bands = style["bands"];
  for (Face& face : faces) {
    // Faces are painted after Place, so top and bottom follow the part's own turn, but not the
    // later turns of its copies or groups.
    const float rise = face.Normal().y;
    // Bands repeat: with two of them, band 3 takes the second.
    const Node* colors = bands.size() ? &bands[face.band % bands.size()] : &style["color"];
    if (rise > kFlatEnough && style["top"]) colors = &style["top"];
    if (rise < -kFlatEnough && style["bottom"]) colors = &style["bottom"];
    const float shade = 1 + style["vary"].Float(0) * random.Range(-1.f, 1.f);
    for (Corner& corner : face.corners) {
      corner.color = Gradient(*colors, corner.along) * Color{shade, shade, shade, 1};
    }
    face.glow = style["glow"].Float(0);
  }
}

void Anchor(Faces& faces, const Node& anchor) {
  const std::string where = anchor.Text("center");
  if (where == "center") return;
  if (where != "bottom" && where != "top") anchor.Fail("expected center, bottom or top");
  const Bounds bounds = BoundsOf(faces);
  // The chosen end comes to height 0. This runs before Place, so the part then turns and scales
  // about that end.
  const float y = where == "bottom" ? bounds.min.y : bounds.max.y;
  Transform(faces, Compose({0, -y, 0}, Quat(), Vec3{1}));
}

Vec3 Direction(const Node& name) {
  const std::string& text = name.Text();
  const size_t axis = std::string_view("xyz").find(text.empty() ? ' ' : text.back());
  if (axis > 2 || (text.size() > 1 && text != std::string{'-', text.back()})) {
    name.Fail("expected x, y, z, -x, -y or -z");
  }
  Vec3 direction{0};
  direction[axis] = text.size() > 1 ? -1 : 1;
  return direction;
}

std::span<const Node> OneOrMany(const Node& node) {
  // A single value is viewed as a list of one. The span refers to the node itself, which must
  // outlive it.
  return node.IsScalar() ? std::span(&node, 1) : node.items();
}

void Place(Faces& faces, const Node& part) {
  // Sides are named in the part's own axes, so they go before the turn, and before jitter tilts
  // the normals.
  for (const Node& side : OneOrMany(part["omit"])) {
    std::erase_if(faces, [direction = Direction(side)](const Face& face) {
      return glm::dot(face.Normal(), direction) > kOmitAlignment;
    });
  }
  if (part["jitter"]) {
    Jitter(faces, part["jitter"].ToVec3(), part["seed"].Int(0));
    // Jitter moves the corners of a quad out of one plane; triangles stay flat.
    Triangulate(faces);
  }
  Transform(faces, Compose(part["at"].ToVec3(), Euler(part["turn"].ToVec3()),
                           part["scale"].ToVec3(Vec3{1})));
}

// Replaces the faces by `count` copies, each under the matrix that `matrixOf` gives for its number.
template <class MatrixOf>
void Multiply(Faces& faces, int count, MatrixOf matrixOf) {
  // With a count of 0 or less the faces are gone and nothing replaces them.
  const Faces original = std::exchange(faces, {});
  for (int i = 0; i < count; ++i) {
    Faces copy = original;
    Transform(copy, matrixOf(i));
    Append(faces, copy);
  }
}

// Copies are turned and scaled about the part's own place.
void Copy(Faces& faces, const Node& part) {
  // The four kinds multiply one another in this order: a row of 3 in a ring of 4 gives 12 copies.
  // Ring and mirror work about the parent's origin, not the part's place.
  const Vec3 at = part["at"].ToVec3();
  const Mat4 toOrigin = Compose(-at, Quat(), Vec3{1});
  if (const Node& row = part["row"]) {
    row.AllowOnly({"count", "step", "turn", "scale"});
    // Number 0 stays where the part is. With a scale of 0.5, number 2 has a quarter of the size
    // and lies two steps away.
    Multiply(faces, row.Require("count").Int(), [&](float i) {
      return Compose(at + row["step"].ToVec3() * i, Euler(row["turn"].ToVec3() * i),
                     glm::pow(row["scale"].ToVec3(Vec3{1}), Vec3{i})) *
             toOrigin;
    });
  }
  if (const Node& scatter = part["scatter"]) {
    scatter.AllowOnly({"count", "area", "scale", "tilt"});
    RandomStream random(part["seed"].Int(0));
    Multiply(faces, scatter.Require("count").Int(), [&](int) {
      const Vec3 offset = random.InsideUnitSphere() * scatter["area"].ToVec3() / 2.f;
      const Vec2 scale = scatter["scale"].ToVec2(Vec2{1});
      // Drawn in a statement of its own, because C++ leaves the order open in which the arguments
      // of a call are evaluated.
      const float tilt = random.Range(0.f, scatter["tilt"].Float(0));
      const Quat turn = Euler(tilt, random.Range(0.f, 360.f), 0);
      return Compose(at + offset, turn, Vec3{random.Range(scale.x, scale.y)}) * toOrigin;
    });
  }
  if (const int count = part["ring"].Int(0)) {
    Multiply(faces, count,
             [&](int i) { return Compose(Vec3{0}, Euler(0, 360.f * i / count, 0), Vec3{1}); });
  }
  for (const Node& axis : OneOrMany(part["mirror"])) {
    Multiply(faces, 2, [&](float i) {
      // Number 0 is the part unchanged; number 1 has -1 on the axis, and Transform turns its faces
      // back outwards. The sign of the direction makes no difference.
      return Compose(Vec3{0}, Quat(), 1.f - 2 * i * glm::abs(Direction(axis)));
    });
  }
}

void Finish(Faces& faces, const Node& part) {
  const Color tint = part["tint"].ToColor();
  const Vec2 mist = part["mist"].ToVec2();
  for (Face& face : faces) {
    for (Corner& corner : face.corners) {
      corner.color = corner.color * tint;
      // Equal heights span no range to divide by.
      if (mist.x == mist.y) continue;
      // Mist is full at the first height and gone at the second: with 0 and 2, a corner at 0.5
      // gets 0.75. The max keeps denser mist from an inner part.
      corner.mist = std::max(corner.mist, InverseLerp(mist.y, mist.x, corner.position.y));
    }
  }
}

void AddBackSides(Faces& faces) {
  Faces backs = faces;
  for (Face& face : backs) {
    face.Flip();
    // A zero normal stays zero, so Pack still takes the flipped face's own.
    for (Corner& corner : face.corners) corner.normal = -corner.normal;
  }
  Append(faces, backs);
}

Faces BuildShape(const Shape& shape, const Node& part, const Node& style) {
  CheckKeys(part, shape.name, shape.options);
  Faces faces = shape.build(part[shape.name], part);
  if (shape.anchored || part["anchor"]) Anchor(faces, style["anchor"]);
  Place(faces, part);
  Paint(faces, style, part["seed"].Int(0));
  // Smoothing must come before the back sides are added: their opposite normals at the same points
  // would cancel the sums.
  if (style["smooth"].Bool(false)) SmoothNormals(faces);
  if (style["twoSided"].Bool(shape.name == "ribbon")) AddBackSides(faces);
  return faces;
}

Faces BuildPart(const Node& part, Node style, const FindModel& find, int depth) {
  if (depth > kDeepestNesting) part.Fail("a model contains itself");
  if (part.IsList()) {
    Faces faces;
    for (const Node& item : part) Append(faces, BuildPart(item, style, find, depth + 1));
    return faces;
  }
  if (!part.IsMap()) part.Fail("expected a part or a list of parts");
  // A part with a colour of its own is wholly that colour.
  if (part["color"] || part["bands"]) {
    // Paint prefers these to 'color', so inherited ones would hide the new colour. The loop below
    // restores those that the part sets itself.
    for (std::string_view key : {"bands", "top", "bottom"}) style.Remove(key);
  }
  for (std::string_view key : kInherited) {
    if (part[key]) style.Set(key, part[key]);
  }

  Faces faces;
  const auto shape = std::ranges::find_if(Shapes(), [&](auto& s) { return part.Has(s.name); });
  if (shape != Shapes().end()) {
    faces = BuildShape(*shape, part, style);
  } else {
    const Node& other = part["model"];
    if (!other && !part.Has("parts")) part.Fail("a part needs a shape, 'parts' or 'model'");
    CheckKeys(part, other ? "model" : "parts", {});
    const Node* inner = other ? find(other.Text()) : &part["parts"];
    if (!inner) other.Fail(fmt::format("there is no model '{}'", other.Text()));
    // An outer anchor would shift the shapes inside the included model against one another's given
    // places; the rest of the style still reaches them.
    if (other) style.Remove("anchor");
    if (*inner) faces = BuildPart(*inner, style, find, depth + 1);
    Place(faces, part);
  }
  Copy(faces, part);
  Finish(faces, part);
  return faces;
}

uint8_t Byte(float value) { return uint8_t(std::lround(Clamp01(value) * 255)); }

MeshVertex Pack(const Corner& corner, const Face& face) {
  // Scaling by 127 keeps -1 to 1 within a signed byte.
  const Vec3 n = glm::round((corner.normal == Vec3{0} ? face.Normal() : corner.normal) * 127.f);
  const Color c = corner.color;
  return {corner.position,
          corner.uv,
          {int8_t(n.x), int8_t(n.y), int8_t(n.z), 0},
          {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)},
          {Byte(face.glow), Byte(corner.mist), 0, 0}};
}

}  // namespace

MeshData Build(const Node& description, const FindModel& find) {
  MeshData mesh;
  for (const Face& face : BuildPart(description, Node::Map(), find, 0)) {
    // Faces do not share vertices, since normal, colour and glow may differ between them. A quad
    // takes 4 vertices and 6 indices, as a fan about its first corner.
    const auto first = uint32_t(mesh.vertices.size());
    for (const Corner& corner : face.corners) mesh.vertices.push_back(Pack(corner, face));
    for (uint32_t i = 2; i < face.corners.size(); ++i) {
      mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
    }
  }
  return mesh;
}

}  // namespace lumora::model
