// Poses the template of each Portrait and paints it as the sprite of that name.
#include "bake/bake.h"
#include "bake/portrait/portrait_painter.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"

namespace lumora {
namespace {

constexpr float kFilledShare = 0.94f;  // Of the picture, when all of the sitter is shown.

// With no "state" the sitter stays in the pose its template gives it. Otherwise this must run
// before Corners, which reads the world matrices that the pose sets.
void StrikePose(Object& sitter, const Node& portrait) {
  if (!portrait["state"]) return;
  const Ref<Animator> animator = sitter.GetInChildren<Animator>();
  const std::string& state = portrait["state"].Text();
  if (!animator || !animator->HasState(state)) portrait["state"].Fail("there is no such state");
  animator->Restart(state, portrait["time"].Float(0));
  animator->Advance(0);
}

// Flattens the sitter's meshes into one list without indices, so that each run of three corners is
// a triangle, in the order of the mesh's index list. Positions and normals leave here in world
// space, hence the sitter must be posed and turned beforehand.
std::vector<PortraitCorner> Corners(const Object& sitter) {
  std::vector<PortraitCorner> corners;
  for (const MeshRenderer* renderer : sitter.GetAllInChildren<MeshRenderer>()) {
    if (!renderer->mesh) continue;
    const Mat4& matrix = renderer->object()->worldMatrix();
    const MeshData& mesh = renderer->mesh->data();
    for (const uint32_t index : mesh.indices) {
      const auto& [position, uv, normal, color, effects] = mesh.vertices[index];
      // With w 1 a position is moved as well as turned; with w 0 a normal is only turned and
      // scaled. Colour bytes become shares of 1 and are then tinted: a byte of 255 under a tint of
      // 0.5 gives 0.5.
      corners.push_back(
          {matrix * Vec4{position, 1}, matrix * Vec4(normal[0], normal[1], normal[2], 0),
           Vec3(color[0], color[1], color[2]) / 255.f * renderer->color.rgb(), effects[0] / 255.f});
    }
  }
  return corners;
}

// Shows `span` units round the `focus`, or else the whole of the sitter.
void Frame(std::vector<PortraitCorner>& corners, const Object& sitter, const Node& portrait) {
  if (corners.empty()) portrait.Fail("there is nothing to paint");
  Bounds bounds{corners[0].position, corners[0].position};
  for (const PortraitCorner& corner : corners) bounds.Include(corner.position);

  Vec3 centre = bounds.center();
  // A focus moves only the centre. Without a "span" the scale still comes from the bounds of the
  // whole sitter.
  if (const Node& focus = portrait["focus"]) {
    const Ref<Object> joint = sitter.FindDeep(focus.Text());
    if (!joint) focus.Fail("there is no such object");
    centre = joint->position();
  }
  centre += Vec3{portrait["shift"].ToVec2(), 0};
  const float whole = std::max(bounds.size().x, bounds.size().y) / kFilledShare;
  // The picture is 2 wide, from -1 to 1. A sitter 1.88 tall and less wide gives a whole of 2 and a
  // scale of 1, so it reaches from -0.94 to 0.94.
  const float scale = 2 / portrait["span"].Float(whole);
  for (PortraitCorner& corner : corners) corner.position = (corner.position - centre) * scale;
}

void BakePortrait(Bake& bake, const Entry& entry, Object& studio) {
  const Node& portrait = entry.body;
  portrait.AllowOnly({"of", "state", "time", "turn", "focus", "shift", "span", "size", "grey",
                      "backdrop", "outline", "as"});
  const Ref<Object> sitter = Instantiate(RequireTemplate(portrait.Require("of").Text()), &studio);
  StrikePose(*sitter, portrait);
  const Vec2 turn = portrait["turn"].ToVec2();
  // The right-hand turn comes first: the sitter spins about its upright axis, then the result tips
  // by turn.x.
  sitter->SetRotation(Euler(-turn.x, 0, 0) * Euler(0, 180 + turn.y, 0));
  std::vector<PortraitCorner> corners = Corners(*sitter);
  Frame(corners, *sitter, portrait);

  PortraitLook look;
  look.size = portrait["size"].Int(look.size);
  look.grey = portrait["grey"].Bool(false);
  look.outline = portrait["outline"].Bool(true);
  if (portrait["backdrop"]) look.backdrop = portrait["backdrop"].ToColor();

  const std::string path = "Portraits/" + entry.path;
  std::string inputs = portrait.Serialize(false);
  // The corners' bytes join the inputs, so a changed mesh or pose counts even when the entry's
  // text is the same. This must precede the move of `corners` into the job.
  inputs.append(reinterpret_cast<const char*>(corners.data()), std::span(corners).size_bytes());
  bake.Job(path, inputs, [&bake, path, look, corners = std::move(corners)] {
    bake.Write(path, "png", PaintPortrait(corners, look).EncodePng());
  });
  Node sprite = Node::Map({{"png", path}});
  if (portrait["as"]) sprite.Set("as", portrait["as"]);
  bake.AddEntry("Sprite", entry.path, sprite.PlaceAt(portrait));
}

void BakePortraits(Bake& bake) {
  // Nothing wakes in there, so the sitters' own behaviours never run.
  const Ref<Object> studio = Object::Create("Studio");
  studio->SetActive(false);
  for (const Entry* entry : bake.Entries("Portrait")) {
    bake.Try([&] { BakePortrait(bake, *entry, *studio); });
  }
  Destroy(studio);
  FlushDestroyed();
}

LUMORA_BAKE_STEP(Render, BakePortraits);

}  // namespace
}  // namespace lumora
