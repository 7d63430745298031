// Drawing: screenshots, every frame, and sheets of templates and models.
#include "drive/driver.h"
#include "engine/base/files.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"

namespace lumora {
namespace {

// The subject is moved to this layer and the preview camera draws no other, so the rest of the
// scene stays out of the picture.
constexpr const char* kPreviewLayer = "DriverPreview";
constexpr float kPreviewFieldOfView = 25;
constexpr Color kPreviewBackground = Color::Hex(0x8fa6c4);

// Drawing comes first because steps draw nothing while drawing every frame is off, and the saved
// picture has to show the game as it stands now.
Json ShotCommand(Driver& driver, Arguments& arguments) {
  const std::string file = arguments.Rest();
  driver.Draw();
  if (!Display::SaveScreenshot(file)) throw Fault(fmt::format("cannot write '{}'", file));
  return {};
}

Json DrawCommand(Driver& driver, Arguments& arguments) {
  const std::string word = arguments.Word();
  if (word != "on" && word != "off") throw Fault("expected on or off");
  driver.drawEveryFrame = word == "on";
  return {};
}

using PreviewOptions = std::map<std::string, float>;

// A template wins when a mesh has the same path. A bare mesh gets an object with a renderer of its
// own, so the caller can treat both alike.
Ref<Object> MakeSubject(const std::string& path) {
  if (TemplateExists(path)) return Instantiate(RequireTemplate(path));
  const Asset<Mesh> mesh = RequireAsset<Mesh>(path);
  const Ref<Object> subject = Object::Create(path);
  subject->Add<MeshRenderer>()->mesh = mesh;
  return subject;
}

Bitmap Portray(Driver& driver, const std::string& path, const PreviewOptions& options) {
  const Ref<Object> subject = MakeSubject(path);
  subject->SetActive(true);
  // This plays real frames of the whole game, so effects and animations can get under way. With
  // the default of 0 no frame runs.
  driver.Wait(options.at("wait"));
  subject->SetLayer(LayerByName(kPreviewLayer), true);
  const Bounds bounds =
      MeshBounds(*subject).value_or(Bounds{subject->position() - 2.f, subject->position() + 2.f});
  // The longer the extents, the farther off the camera stands. Half of 25 degrees has a tangent of
  // about 0.222, so the distance is about 4.5 times their length.
  const float distance =
      glm::length(bounds.extents()) / std::tan(kPreviewFieldOfView / 2 * kDegToRad);

  const Ref<Object> rig = Object::Create("PreviewCamera");
  // The rotation has to be set before the position, which is found by going back from the centre
  // along the rig's forward direction.
  rig->SetRotation(Euler(options.at("pitch"), options.at("yaw"), 0));
  rig->SetPosition(bounds.center() - rig->forward() * distance);
  const Ref<Camera> camera = rig->Add<Camera>();
  const int size = options.at("size");
  camera->target = std::make_shared<Texture>(size, size, Texture::Format::Target);
  camera->layerMask = LayerBit(kPreviewLayer);
  camera->clear = Camera::Clear::Color;
  camera->background = kPreviewBackground;
  camera->environment.emplace();
  camera->fieldOfView = kPreviewFieldOfView;
  // Both clip planes follow the distance, so small and huge models fit alike: at a distance of 15
  // they lie at 1.5 and 45.
  camera->nearClip = distance / 10;
  camera->farClip = distance * 3;
  Bitmap picture = render::Capture(*camera);
  Destroy(subject);
  Destroy(rig);
  // The removal is carried out now, not in a later frame, so that the next subject is not
  // portrayed together with this one.
  FlushDestroyed();
  return picture;
}

// Words are taken in order, and an option holds for the subjects after it until it is set again:
// "yaw=90 a yaw=180 b" shows a at 90 and b at 180.
Json PreviewCommand(Driver& driver, Arguments& arguments) {
  const std::string file = arguments.Word();
  PreviewOptions options{{"yaw", 150}, {"pitch", 15}, {"size", 360}, {"wait", 0}};
  std::vector<Bitmap> pictures;
  Json triangles = Json::Array();
  int cell = 0;
  while (!arguments.empty()) {
    const std::string word = arguments.Word();
    if (const size_t sign = word.find('='); sign != word.npos) {
      const auto option = options.find(word.substr(0, sign));
      if (option == options.end()) throw Fault(fmt::format("unknown option '{}'", word));
      option->second = Node(word.substr(sign + 1)).Float();
      continue;
    }
    pictures.push_back(Portray(driver, word, options));
    // The figures are those of the latest render, so they must be read before anything else is
    // drawn.
    triangles.Add(render::LastStats().triangles);
    cell = std::max(cell, pictures.back().width);
  }
  if (pictures.empty()) throw Fault("name a template or a model");

  // The sheet is as near to a square as it gets: 5 pictures make 3 columns and (5 + 2) / 3 = 2
  // rows. A cell is as wide as the widest picture, as the size may change between subjects.
  const int count = pictures.size(), columns = std::ceil(std::sqrt(count));
  Bitmap sheet = Bitmap::Blank(columns * cell, (count + columns - 1) / columns * cell);
  for (int i = 0; i < count; ++i) sheet.Paste(pictures[i], i % columns * cell, i / columns * cell);
  if (!WriteFile(file, sheet.EncodePng())) throw Fault(fmt::format("cannot write '{}'", file));
  return Json::Object({{"triangles", triangles}});
}

LUMORA_DRIVE_COMMAND("shot", ShotCommand);
LUMORA_DRIVE_COMMAND("draw", DrawCommand);
LUMORA_DRIVE_COMMAND("preview", PreviewCommand);

}  // namespace
}  // namespace lumora
