/*
 * Turns the value and options of a shape into faces. Most solids reduce to rows of points: Revolve
 * spins a profile about y, Extrude stacks copies of an outline, Tube and Ribbon follow a Path, and
 * Loft stretches a skin over the rows. AddFace drops corners that coincide, so builders can let a
 * row shrink to a point without a special case. The later steps, Tapered and AlongHeight, adjust
 * the finished skin. Shapes lists the builders under the keys by which a part selects them.
 */
#include "bake/model/shapes.h"

#include <numeric>

namespace lumora::model {
namespace {

using Ring = std::vector<Vec3>;

// In model units. Corners nearer to each other than this count as one.
constexpr float kSamePoint = 1e-5f;
// A share of the radius, because the rock is roughened as a unit sphere and sized afterwards.
constexpr float kRockRoughness = 0.2f;

int Count(const Node& node, int fallback, int least) {
  const int count = node.Int(fallback);
  if (count < least) node.Fail(fmt::format("must be at least {}", least));
  return count;
}

const Node& List(const Node& node, size_t least) {
  if (!node.IsList() || node.size() < least) {
    node.Fail(fmt::format("expected a list of at least {} points", least));
  }
  return node;
}

// Adds the face without its repeated corners, if any area is left.
void AddFace(Faces& faces, const std::vector<Corner>& corners, int band = 0) {
  Face face{{}, band};
  for (size_t i = 0; i < corners.size(); ++i) {
    // A corner is kept if the next one lies elsewhere, so the last of a run of equal corners
    // survives. At the tip of a cone two of a quad's four corners meet, which leaves a triangle.
    const Vec3 next = corners[(i + 1) % corners.size()].position;
    if (glm::distance(corners[i].position, next) > kSamePoint) face.corners.push_back(corners[i]);
  }
  if (face.corners.size() >= 3) faces.push_back(std::move(face));
}

// A skin over a row of rings, each clockwise as seen from beyond the last one.
Faces Loft(const std::vector<Ring>& rings, bool closed = true, bool caps = true) {
  Faces faces;
  // The rings must have equally many points, and there must be at least two rings, as `along`
  // divides by `last`.
  const size_t points = rings[0].size(), last = rings.size() - 1;
  const auto corner = [&](size_t ring, size_t point) {
    const float along = float(ring) / last;
    // The point wraps round but the texture coordinate does not: in a closed ring of 4, point 4 is
    // point 0 again with u = 1, so the texture runs on to the seam.
    return Corner{rings[ring][point % points], along, {float(point) / points, 1 - along}};
  };
  for (size_t r = 0; r < last; ++r) {
    for (size_t p = 0; p < (closed ? points : points - 1); ++p) {
      AddFace(faces, {corner(r, p), corner(r, p + 1), corner(r + 1, p + 1), corner(r + 1, p)}, r);
    }
  }
  if (!caps) return faces;
  std::vector<Corner> start, end;
  for (size_t p = 0; p < points; ++p) {
    // The first ring is seen from its other side, so its order is reversed to face outwards.
    start.push_back(corner(0, points - 1 - p));
    end.push_back(corner(last, p));
  }
  AddFace(faces, start);
  // The last stretch is number last - 1, so this cap shares its band with the wall beside it.
  AddFace(faces, end, last - 1);
  return faces;
}

Faces AlongHeight(Faces faces) {
  const Bounds bounds = BoundsOf(faces);
  for (Face& face : faces) {
    for (Corner& corner : face.corners) {
      corner.along = InverseLerp(bounds.min.y, bounds.max.y, corner.position.y);
    }
  }
  return faces;
}

// Turns a profile of (radius, height) about y. A whole turn has a flat side, and a part of a turn
// its middle, towards +z.
Faces Revolve(const std::vector<Vec2>& profile, const Node& part, int usualSides) {
  const float arc = part["arc"].Float(360);
  // A whole turn joins its last side to the first; a part of one needs one more point than it has
  // sides.
  const bool whole = arc >= 360;
  const int sides = Count(part["sides"], usualSides, whole ? 3 : 1);
  std::vector<Ring> rings;
  for (Vec2 point : profile) {
    Ring& ring = rings.emplace_back();
    for (int i = 0; i < (whole ? sides : sides + 1); ++i) {
      // With 4 sides a whole turn has points at 45, 135, 225 and 315 degrees, so one side lies
      // square to +z. An arc of 90 in 2 sides has them at -45, 0 and 45.
      const float angle = (whole ? (i + 0.5f) / sides : float(i) / sides - 0.5f) * arc * kDegToRad;
      ring.emplace_back(std::sin(angle) * point.x, point.y, std::cos(angle) * point.x);
    }
  }
  // A profile that ends where it began, such as that of a torus, has no open ends to cap.
  return Loft(rings, whole, whole && part["caps"].Bool(profile.front() != profile.back()));
}

// Narrows the top by `taper` and slides it by `shift`.
Faces Tapered(Faces faces, const Node& part) {
  const Vec2 taper = part["taper"].ToVec2(Vec2{1}), shift = part["shift"].ToVec2();
  Faces result;
  for (Face& face : AlongHeight(std::move(faces))) {
    for (Corner& corner : face.corners) {
      const Vec2 scale = Lerp(Vec2{1}, taper, corner.along);
      corner.position.x = corner.position.x * scale.x + shift.x * corner.along;
      corner.position.z = corner.position.z * scale.y + shift.y * corner.along;
    }
    // Added anew because a taper of 0 makes the top corners coincide.
    AddFace(result, face.corners, face.band);
  }
  return result;
}

Faces Box(const Node& size, const Node& part) {
  const Vec3 half = size.ToVec3() / 2.f;
  // Beyond half the smallest side, opposite bevels would overlap.
  const float bevel = std::min({part["bevel"].Float(0), half.x, half.y, half.z});
  const auto ring = [&](float y, float inset, float cut) {
    const float x = half.x - inset, z = half.z - inset;
    // Eight points, two at each corner, `cut` away from it along either side. Without a cut each
    // pair coincides and AddFace merges it.
    return Ring{{x - cut, y, z},  {x, y, z - cut},  {x, y, cut - z},  {x - cut, y, -z},
                {cut - x, y, -z}, {-x, y, cut - z}, {-x, y, z - cut}, {cut - x, y, z}};
  };
  if (bevel <= 0) return Tapered(Loft({ring(-half.y, 0, 0), ring(half.y, 0, 0)}), part);
  // A height of 4 with a bevel of 0.25 gives rings at -2, -1.75, 1.75 and 2. The end rings are
  // drawn in and uncut, so each corner of the box closes with a triangle.
  return Tapered(Loft({ring(-half.y, bevel, 0), ring(bevel - half.y, 0, bevel),
                       ring(half.y - bevel, 0, bevel), ring(half.y, bevel, 0)}),
                 part);
}

Faces Prism(const Node& size, const Node& part) {
  const Vec2 s = size.ToVec2();
  return Tapered(Revolve({{s.x, -s.y / 2}, {s.x, s.y / 2}}, part, 6), part);
}

Faces Cone(const Node& size, const Node& part) {
  const Vec2 s = size.ToVec2();
  // The upper radius of 0 closes the tip, and the cap there vanishes with it.
  return Tapered(Revolve({{s.x, -s.y / 2}, {0, s.y / 2}}, part, 6), part);
}

// The unit sphere from `lowest` degrees of latitude to its top.
Faces Globe(const Node& part, float lowest, int sides, int usualRings) {
  // A sphere with a single stretch would run from pole to pole without any width.
  const int rings = Count(part["rings"], usualRings, lowest < 0 ? 2 : 1);
  std::vector<Vec2> profile;
  for (int i = 0; i <= rings; ++i) {
    const float latitude = Lerp(lowest, 90, float(i) / rings) * kDegToRad;
    // The cosine of 90 degrees can round to just below zero, which would put the pole's points
    // across the axis.
    profile.emplace_back(std::max(0.f, std::cos(latitude)), std::sin(latitude));
  }
  return Revolve(profile, part, sides);
}

Faces Sized(Faces faces, const Node& radii) {
  Transform(faces, Compose(Vec3{0}, Quat(), radii.ToVec3()));
  return AlongHeight(std::move(faces));
}

Faces Sphere(const Node& size, const Node& part) { return Sized(Globe(part, -90, 8, 5), size); }

Faces Dome(const Node& size, const Node& part) { return Sized(Globe(part, 0, 8, 3), size); }

Faces Rock(const Node& size, const Node& part) {
  Faces faces = Globe(part, -90, 6, 4);
  // Faces that meet at a point move it alike, so the rock stays closed; triangles then keep the
  // roughened faces flat.
  Jitter(faces, Vec3{part["rough"].Float(kRockRoughness)}, part["seed"].Int(0));
  Triangulate(faces);
  return Sized(std::move(faces), size);
}

Faces Torus(const Node& size, const Node& part) {
  const Vec2 radii = size.ToVec2();
  const int rings = Count(part["rings"], 4, 3);
  std::vector<Vec2> profile;
  for (int i = 0; i <= rings; ++i) {
    // The remainder makes the last point exactly the first. A full 2 pi could differ by rounding,
    // and Revolve would then add caps.
    const float angle = 2 * kPi * (i % rings) / rings;
    profile.emplace_back(radii.x + std::cos(angle) * radii.y, std::sin(angle) * radii.y);
  }
  return AlongHeight(Revolve(profile, part, 12));
}

std::vector<Vec2> Outline(const Node& points, size_t least) {
  std::vector<Vec2> outline;
  for (const Node& point : List(points, least)) outline.push_back(point.ToVec2());
  return outline;
}

Faces Lathe(const Node& points, const Node& part) {
  const std::vector<Vec2> profile = Outline(points, 2);
  Faces faces = Revolve(profile, part, 8);
  // A profile written from the top down would come out inside out.
  if (profile.front().y > profile.back().y) {
    for (Face& face : faces) face.Flip();
  }
  return AlongHeight(std::move(faces));
}

Faces Disc(const Node& size, const Node& part) {
  const float radius = size.Float(), hole = part["hole"].Float(0);
  Node open = part;
  // Caps would cover the hole and add a second layer.
  open.Set("caps", false);
  Faces faces = Revolve({{radius, 0}, {hole, 0}}, open, 12);
  for (Face& face : faces) {
    for (Corner& corner : face.corners) {
      // Revolve starts at the rim, but gradients are to run from the middle outwards.
      corner.along = 1 - corner.along;
      // Lays the texture flat across the disc: x from -radius to radius becomes 0 to 1.
      corner.uv = Vec2(corner.position.x, -corner.position.z) / (2 * radius) + 0.5f;
    }
  }
  return faces;
}

Faces Quad(const Node& size, const Node&) {
  // The corner order makes the quad face -z.
  const Vec2 h = size.ToVec2() / 2.f;
  return {{{{{-h.x, -h.y, 0}, 0, {0, 1}},
            {{-h.x, h.y, 0}, 1, {0, 0}},
            {{h.x, h.y, 0}, 1, {1, 0}},
            {{h.x, -h.y, 0}, 0, {1, 1}}}}};
}

Faces Plane(const Node& size, const Node& part) {
  const Vec2 extent = size.ToVec2(), cells = glm::max(part["cells"].ToVec2(Vec2{1}), 1.f);
  const auto corner = [&](int x, int z) {
    const Vec2 t = Vec2(x, z) / cells, at = (t - 0.5f) * extent;
    return Corner{{at.x, 0, at.y}, t.y, {t.x, 1 - t.y}};
  };
  Faces faces;
  for (int z = 0; z < cells.y; ++z) {
    for (int x = 0; x < cells.x; ++x) {
      // The band x + z changes with each step either way, so two bands make a chequerboard: 2 by 2
      // cells get 0, 1, 1 and 2, and Paint wraps 2 to 0.
      AddFace(faces, {corner(x, z), corner(x, z + 1), corner(x + 1, z + 1), corner(x + 1, z)},
              x + z);
    }
  }
  return faces;
}

Faces Polygon(const Node& points, const Node&) {
  Face face;
  // The points form one face as given, so they must be convex, and their order decides which side
  // is seen.
  for (const Node& point : List(points, 3)) face.corners.push_back({point.ToVec3()});
  return AlongHeight({face});
}

// Twice the area of the triangle, positive if it runs anticlockwise: (0,0), (1,0), (0,1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Cuts an anticlockwise outline, convex or not, into triangles of its points' numbers.
std::vector<std::array<size_t, 3>> ClipEars(const std::vector<Vec2>& outline, const Node& place) {
  std::vector<size_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<size_t, 3>> triangles;
  for (size_t i = 0, misses = 0; left.size() >= 3; i = (i + 1) % left.size()) {
    // An ear is a corner whose triangle can be cut off without losing other parts of the outline.
    // A square yields 3-0-1 and then 1-2-3.
    const std::array ear{left[(i + left.size() - 1) % left.size()], left[i],
                         left[(i + 1) % left.size()]};
    const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
    const bool blocked = std::ranges::any_of(left, [&](size_t n) {
      const Vec2 p = outline[n];
      // Comparing places, not numbers, lets a point that repeats a corner of the ear pass.
      return p != a && p != b && p != c && Turn(a, b, p) > 0 && Turn(b, c, p) > 0 &&
             Turn(c, a, p) >= 0;
    });
    // Slightly below zero still counts, so that points on a straight edge can be removed too.
    if (Turn(a, b, c) >= -1e-7f && !blocked) {
      triangles.push_back(ear);
      left.erase(left.begin() + i);
      misses = 0;
    } else if (++misses > left.size()) {
      // A simple outline has an ear at all times, so a whole round without one means that it is
      // not simple.
      place.Fail("the outline crosses itself");
    }
  }
  return triangles;
}

Faces Extrude(const Node& points, const Node& part) {
  std::vector<Vec2> outline = Outline(points, 3);
  float area = 0;
  for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
  // ClipEars and the inset below both rely on an anticlockwise outline.
  if (area < 0) std::ranges::reverse(outline);
  // At depth 0 the walls have no area and AddFace drops them, leaving a front and a back.
  const float half = part["depth"].Float(0) / 2;
  const float bevel = std::min(part["bevel"].Float(0), half);

  const auto ring = [&](float z, float inset) {
    Ring result;
    for (size_t i = 0, n = outline.size(); i < n; ++i) {
      const Vec3 here(outline[i], z);
      const Vec3 tangent = Normalized(Normalized(here - Vec3(outline[(i + n - 1) % n], z)) +
                                      Normalized(Vec3(outline[(i + 1) % n], z) - here));
      // A quarter turn of the tangent points inwards. The point itself moves by `inset`, so at a
      // square corner a bevel of 0.1 draws the walls in by about 0.07.
      result.push_back(here + Vec3(-tangent.y, tangent.x, 0) * inset);
    }
    return result;
  };
  std::vector<Ring> rings{ring(-half, bevel), ring(half, bevel)};
  if (bevel > 0) rings.insert(rings.begin() + 1, {ring(bevel - half, 0), ring(half - bevel, 0)});
  // A cap from Loft is one convex face, but the outline may be hollow, so its ends are cut into
  // triangles.
  Faces faces = Loft(rings, true, false);
  for (auto [a, b, c] : ClipEars(outline, points)) {
    AddFace(faces, {{rings.back()[a]}, {rings.back()[b]}, {rings.back()[c]}});
    AddFace(faces, {{rings.front()[c]}, {rings.front()[b]}, {rings.front()[a]}});
  }
  return AlongHeight(std::move(faces));
}

// The points of a path, with `curve` smooth steps from each to the next.
std::vector<Vec3> Path(const Node& points, const Node& part) {
  const int last = int(List(points, 2).size()) - 1, steps = Count(part["curve"], 1, 1);
  const auto at = [&](int i) { return points[std::clamp(i, 0, last)].ToVec3(); };
  std::vector<Vec3> path;
  // 3 points with a curve of 4 give 9: the last step lands on the last point with t = 0.
  for (int i = 0; i <= last * steps; ++i) {
    const int n = i / steps;
    const float t = float(i % steps) / steps;
    // A Catmull-Rom spline: it passes through b at t = 0 and heads for c. At the ends `at` repeats
    // the outermost point for the missing neighbour.
    const Vec3 a = at(n - 1), b = at(n), c = at(n + 1), d = at(n + 2);
    path.push_back(
        b +
        0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
  }
  return path;
}

// One number, or a list of them spread evenly from 0 to 1.
float Sample(const Node& values, float t) {
  if (!values.IsList()) return values.Float();
  const int last = int(values.size()) - 1, i = int(t * last);
  // The list 1, 0.5, 0 at 0.75 gives i = 1 and half the way on from there: 0.25.
  return Lerp(values[i].Float(), values[std::min(i + 1, last)].Float(), t * last - i);
}

Faces Tube(const Node& points, const Node& part) {
  const std::vector<Vec3> path = Path(points, part);
  const int sides = Count(part["sides"], 5, 3);
  const size_t last = path.size() - 1;
  std::vector<Ring> rings;
  // The starting side must not run along the path, or nothing would be left of it once its share
  // along the path is removed.
  Vec3 side = std::abs(Normalized(path[1] - path[0]).x) < 0.9f ? kRight : kForward;
  for (size_t i = 0; i <= last; ++i) {
    // The mean of the directions in and out, so that the ring halves the bend. At an end the
    // missing one is a zero difference.
    const Vec3 ahead = Normalized(Normalized(path[std::min(i + 1, last)] - path[i]) +
                                  Normalized(path[i] - path[i ? i - 1 : 0]));
    // Carrying the side along keeps the tube from twisting.
    side = Normalized(side - ahead * glm::dot(side, ahead));
    const Vec3 up = glm::cross(ahead, side);
    const float radius = Sample(part.Require("radius"), float(i) / last);
    Ring& ring = rings.emplace_back();
    for (int s = 0; s < sides; ++s) {
      const float angle = 2 * kPi * (s + 0.5f) / sides;
      ring.push_back(path[i] + (side * std::cos(angle) + up * std::sin(angle)) * radius);
    }
  }
  return Loft(rings, true, part["caps"].Bool(true));
}

Faces Ribbon(const Node& points, const Node& part) {
  const std::vector<Vec3> path = Path(points, part);
  const Vec3 across = Normalized(part["across"].ToVec3(kRight));
  std::vector<Ring> rings;
  for (size_t i = 0; i < path.size(); ++i) {
    const Vec3 half = across * Sample(part.Require("width"), float(i) / (path.size() - 1)) / 2.f;
    rings.push_back({path[i] - half, path[i] + half});
  }
  Faces faces = Loft(rings, false, false);
  for (Face& face : faces) {
    // Loft counts two points as a closed ring would, so the far edge has u = 0.5; this widens it
    // to 1.
    for (Corner& corner : face.corners) corner.uv.x *= 2;
  }
  return faces;
}

}  // namespace

std::span<const Shape> Shapes() {
  // BuildPart takes the first entry whose name is a key of the part, so a name must not double as
  // an option or modifier. The options are what CheckKeys lets through besides the common keys.
  static const Shape kShapes[] = {
      {"box", {"taper", "shift", "bevel"}, Box, true},
      {"prism", {"sides", "arc", "caps", "taper", "shift"}, Prism, true},
      {"cone", {"sides", "arc", "caps", "shift"}, Cone, true},
      {"sphere", {"sides", "rings", "arc"}, Sphere, true},
      {"dome", {"sides", "rings", "arc", "caps"}, Dome, false},
      {"rock", {"sides", "rings", "rough"}, Rock, true},
      {"torus", {"sides", "rings", "arc"}, Torus, true},
      {"lathe", {"sides", "arc", "caps"}, Lathe, false},
      {"extrude", {"depth", "bevel"}, Extrude, false},
      {"tube", {"radius", "sides", "curve", "caps"}, Tube, false},
      {"ribbon", {"width", "across", "curve"}, Ribbon, false},
      {"disc", {"sides", "arc", "hole"}, Disc, true},
      {"quad", {}, Quad, true},
      {"plane", {"cells"}, Plane, true},
      {"polygon", {}, Polygon, false},
  };
  return kShapes;
}

}  // namespace lumora::model
