// These draw for real, off screen, and look at the pixels.
#include "engine/render/render.h"

#include "engine/base/files.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/image_effect.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"

namespace lumora {
namespace {

// The camera's orthographic size of 4 is half the height, so 8 units fill 80 pixels. At() has the
// resulting factor of ten written into it, so these must change together.
constexpr int kWidth = 60, kHeight = 80;

// Gives each test one camera on black and reads the result back as colours. A test places squares,
// calls Draw, then asks At for pixels; At reads the last shot, so it has to follow a Draw.
class RenderTest : public SceneTest {
 protected:
  // One unit is ten pixels, and the origin is in the middle.
  void SetUp() override {
    Display::UseOffscreen(kWidth, kHeight);
    render::SetShadowMode(render::Shadows::Soft);
    camera = Build(R"({position: [0, 0, -10], Camera: {orthographic: true, orthographicSize: 4,
                       clear: Color, background: "#000000", environment: {}}})")
                 ->Get<Camera>();
  }
  void TearDown() override {
    // Overlays refer to the fixture and to locals of the test, so this one must go before another
    // frame is drawn.
    render::RemoveOverlay(overlay);
    Display::UseOffscreen(540, 960);
    SceneTest::TearDown();
  }

  // The quad is one unit wide and has two triangles. The colour is set on the renderer and not in
  // the material, so squares of different colours can still share a draw call.
  static Ref<MeshRenderer> Square(Vec3 position, Color color, const char* material = "Unlit") {
    const Ref<Object> square = Build(
        fmt::format("{{MeshRenderer: {{mesh: Models/Quad, material: {{shader: {}}}}}}}", material));
    square->SetPosition(position);
    square->Get<MeshRenderer>()->color = color;
    return square->Get<MeshRenderer>();
  }
  void Draw() {
    render::DrawFrame();
    ASSERT_TRUE(Display::SaveScreenshot(folder.path() / "shot.png"));
    shot = Bitmap::DecodePng(*ReadFile(folder.path() / "shot.png"));
  }
  // At(-2, 2) reads column 30 - 20 = 10 and row 40 - 20 = 20, counted from the top left, and
  // returns 0xRRGGBB without alpha. Points must lie from -3 to just under 3 across, and from just
  // over -4 to 4 upwards.
  uint32_t At(float x, float y) const {
    const uint8_t* p =
        &shot.pixels[(int(kHeight / 2 - y * 10) * kWidth + int(kWidth / 2 + x * 10)) * 4];
    return p[0] << 16 | p[1] << 8 | p[2];
  }

  static constexpr Color kRed = Color::Hex(0xff0000), kGreen = Color::Hex(0x00ff00);
  Ref<Camera> camera;
  TempFolder folder;
  Bitmap shot;
  int overlay = 0;
};

TEST_F(RenderTest, EqualMeshesShareACallAndUnseenOnesAreLeftOut) {
  Square({-2, 2, 0}, kRed);
  // With a material object of its own but equal settings, this square must still be merged with
  // the first, so that four triangles go out in one call.
  Square({2, 2, 0}, kGreen)->OwnMaterial();
  Square({50, 0, 0}, kRed);
  Square({0, 0, 0}, kRed)->object()->SetLayer(LayerByName("Unseen"));
  camera->layerMask = LayerBit("Default");
  Draw();
  EXPECT_EQ(At(-2, 2), 0xff0000u);
  EXPECT_EQ(At(2, 2), 0x00ff00u);
  EXPECT_EQ(At(0, 0), 0u);
  EXPECT_EQ(render::LastStats().drawCalls, 1);
  EXPECT_EQ(render::LastStats().triangles, 4);
}

// Once uploaded, a baked mesh's triangles leave memory; it draws on, and reads them again if asked.
TEST_F(RenderTest, AnUploadedMeshDrawsOnAndCanStillBeRead) {
  const Ref<MeshRenderer> square = Square({0, 0, 0}, kRed);
  for (int frame = 0; frame < 2; ++frame) {
    Draw();
    EXPECT_EQ(At(0, 0), 0xff0000u);
    EXPECT_EQ(render::LastStats().triangles, 2);
  }
  EXPECT_EQ(square->mesh->data().indices.size(), 6u);
  EXPECT_EQ(square->mesh->bounds().size(), Vec3(1, 1, 0));
}

TEST_F(RenderTest, AMeshLongOutOfSightDrawsAgainWhenItReturns) {
  const Ref<MeshRenderer> square = Square({0, 0, 0}, kRed);
  Draw();
  square->object()->SetActive(false);
  for (int second = 0; second < 30; ++second) {
    RunFor(1);
    Draw();
  }
  square->object()->SetActive(true);
  Draw();
  EXPECT_EQ(At(0, 0), 0xff0000u);
  EXPECT_EQ(render::LastStats().triangles, 2);
}

TEST_F(RenderTest, AMirroredMeshIsLitAndFacesAsBefore) {
  Square({-1, 0, 0}, kWhite, "Lit");
  // A negative scale on one axis reverses the winding of the triangles, so culling has to be
  // reversed with it or this square would vanish. The next one is truly turned round and shows
  // only its culled back.
  Square({1, 0, 0}, kWhite, "Lit")->object()->SetLocalScale({-1, 1, 1});
  Square({0, 2, 0}, kWhite, "Lit")->object()->SetEulerAngles({0, 180, 0});
  Draw();
  EXPECT_NE(At(-1, 0), 0u);
  EXPECT_EQ(At(1, 0), At(-1, 0));
  EXPECT_EQ(At(0, 2), 0u);
}

TEST_F(RenderTest, ShadowsFollowTheirMode) {
  Square({0, 0, 2}, kWhite, "Lit")->object()->SetLocalScale(Vec3{8});
  // The light points 45 degrees to the right, so the shadow moves two units sideways on its way to
  // the wall two units behind: from -1 to 1. At(1, 2) is on the same wall above the shadow and
  // stays lit.
  Square({-1, 0, 0}, kRed)->castShadows = true;
  Build("{rotation: [0, 45, 0], Light: {intensity: 0.4}}");
  using enum render::Shadows;
  for (const render::Shadows mode : {None, Hard, Soft}) {
    render::SetShadowMode(mode);
    Draw();
    EXPECT_EQ(At(1, 0) < At(1, 2), mode != None) << EnumName(mode);
  }
}

TEST_F(RenderTest, ThingsFadeIntoTheFogBeforeTheyAreCulled) {
  camera->environment = {.fogColor = kGreen, .fog = true};
  camera->clear = Camera::Clear::Sky;
  camera->fadeDistance = 100;
  // The camera stands at -10, so the square is 99.5 away: close enough to the limit of 100 to be
  // all fog, yet still drawn.
  Square({0, 0, 89.5f}, kRed);
  Draw();
  EXPECT_EQ(render::LastStats().triangles, 2);
  EXPECT_EQ(At(0, 0), 0x00ff00u);
}

TEST_F(RenderTest, ARenderTextureShowsUprightAndBloomSpreads) {
  camera->target = std::make_shared<Texture>(kWidth, kHeight, Texture::Format::Target);
  Square({-2, 2, 0}, kRed);
  overlay = render::AddOverlay(0, [&](DrawList& list) {
    // Half the screen is both the centre and the reach of the billboard, so the target covers the
    // screen pixel for pixel. Upside down, the red square would show at (-2, -2).
    const Vec3 half(kWidth / 2, kHeight / 2, 0);
    list.AddBillboard({camera->target.get()}, half, half * kRight, half * kUp, kWhite);
  });
  Draw();
  EXPECT_EQ(At(-2, 2), 0xff0000u);
  EXPECT_EQ(At(-1.45f, 2), 0u);
  camera->object()->Add<Bloom>()->threshold = 0;
  Draw();
  EXPECT_GT(At(-1.45f, 2), 0u);
}

TEST_F(RenderTest, ARenderTextureGetsItsDepthBackWhenItIsDrawnInPlace) {
  camera->target = std::make_shared<Texture>(kWidth, kHeight, Texture::Format::Target);
  Square({0, 0, 0}, kRed);
  Square({0, 0, 1}, kGreen);  // Behind, and drawn later.
  overlay = render::AddOverlay(0, [&](DrawList& list) {
    const Vec3 half(kWidth / 2, kHeight / 2, 0);
    list.AddBillboard({camera->target.get()}, half, half * kRight, half * kUp, kWhite);
  });
  const int quality = render::QualityLevel();
  // Without a depth test the later green square would win in the middle. The quality level is not
  // part of the fixture, so the old one is put back after the loop.
  for (const int level : {quality, 0}) {
    render::SetQualityLevel(level);
    Draw();
    EXPECT_EQ(At(0, 0), 0xff0000u) << level;
  }
  render::SetQualityLevel(quality);
}

TEST_F(RenderTest, TheDistanceBlursAndAMaskCoversThePictureInItsOrder) {
  // Both squares are at the same depth, yet only the upper one is to spread past its edge at -1.5:
  // the blur depends on the height in the picture.
  Square({-2, 3, 0}, kRed);
  Square({-2, -3, 0}, kRed);
  const Ref<DepthOfField> blur = camera->object()->Add<DepthOfField>();
  Draw();
  EXPECT_GT(At(-1.45f, 3), 0u);
  EXPECT_EQ(At(-1.45f, -3), 0u);
  blur->SetEnabled(false);

  struct Wipe : ImageEffect {
    const Material* EffectMaterial() override { return &material; }
    Material material{.shader = Shader::MaskTransition};
  };
  Material& wipe = camera->object()->Add<Wipe>()->material;
  // The last byte is the alpha of the lower pixel. With 0 above and 255 below, a value of 0.5
  // covers the upper half only, and inverting swaps the halves; 0 covers nothing and 1 everything.
  Bitmap mask = Bitmap::Blank(1, 2);
  mask.pixels.back() = 255;  // The top goes first and the bottom last.
  wipe.maskTexture = Texture::FromBitmap(mask);
  wipe.maskColor = kGreen;
  const struct {
    float value;
    bool inverted;
    uint32_t top, bottom;
  } cases[] = {{0, false, 0, 0},
               {0.5f, false, 0x00ff00, 0},
               {0.5f, true, 0, 0x00ff00},
               {1, false, 0x00ff00, 0x00ff00}};
  for (const auto& [value, inverted, top, bottom] : cases) {
    wipe.maskValue = value;
    wipe.invertMask = inverted;
    Draw();
    EXPECT_EQ(std::pair(At(2, 2), At(2, -2)), std::pair(top, bottom)) << value << inverted;
  }
}

TEST_F(RenderTest, OnlyASolidBackdropOverTheWholeScreenSparesTheCameras) {
  Square({0, 0, 0}, kRed);
  // A camera's first picture is drawn under the cover all the same, for what it loads.
  const Ref<Object> cover = Build("{Canvas: {}, children: [{Image: {}}]}");
  for (const int calls : {2, 1}) {
    Draw();
    EXPECT_EQ(render::LastStats().drawCalls, calls);
  }
  cover->SetActive(false);
  // The camera has had its first picture, so one frame settles each case: one call is the backdrop
  // alone, two mean that the square was drawn as well. Half-transparent or additive colour, an
  // inset and a turned corner all let some of the camera's picture show.
  const std::pair<const char*, bool> cases[] = {
      {"Image: {}", true},
      {"Image: {sprite: Backdrops/page_day, cover: true}", true},
      {"Image: {sprite: Common/coin}", false},
      {"Image: {color: '#ffffff80'}", false},
      {"Image: {additive: true}", false},
      {"Image: {}, UiRect: {inset: [100, 0, 0, 0]}", false},
      {"Image: {}, rotation: [0, 0, 45]", false}};
  for (const auto& [backdrop, spares] : cases) {
    const Ref<Object> canvas = Build(fmt::format("{{Canvas: {{}}, children: [{{{}}}]}}", backdrop));
    Draw();
    EXPECT_EQ(render::LastStats().drawCalls, spares ? 1 : 2) << backdrop;
    canvas->SetActive(false);
  }
}

TEST_F(RenderTest, OverlaysTakeStencilScissorGreyAndUpdatedGlyphs) {
  Texture glyphs(1, 1, Texture::Format::Alpha);
  overlay = render::AddOverlay(0, [&](DrawList& list) {
    const auto cover = [&](DrawState state, float size, Color color) {
      list.AddBillboard(state, {kWidth / 2, kHeight / 2, 0}, kRight * size, kUp * size, color);
    };
    // Marks the middle 20 by 20 pixels in the stencil only; its white must not show, as the centre
    // is expected to be black after the first frame.
    cover({.stencil = Stencil::Write}, 10, kWhite);
    cover({.stencil = Stencil::NotEqual}, 100, kRed);
    cover({.grey = true, .scissor = PixelRect{0, 0, 10, 10}}, 100, kGreen);
    cover({.texture = &glyphs, .stencil = Stencil::Equal}, 100, kGreen);
  });
  Draw();
  EXPECT_EQ(At(0, 0), 0u);
  EXPECT_EQ(At(-2.5f, -3.5f), 0x969696u);
  // The texture has already been drawn once with its old byte, so the green shows only if the
  // change reaches the copy used for drawing.
  glyphs.Update(0, 0, 1, 1, std::array<uint8_t, 1>{255});
  Draw();
  EXPECT_EQ(At(0, 0), 0x00ff00u);
  EXPECT_EQ(At(2, 2), 0xff0000u);
}

// Drawn on a single pixel, a texture shows its smallest copy: the mean of all its pixels. Unmade or
// missing copies would leave the black that the middle of the full-size one shows.
TEST_F(RenderTest, AMipmappedTextureShownSmallShowsTheMeanOfItsPixels) {
  for (const auto& [width, height] : {std::pair(4, 4), std::pair(8, 2)}) {
    Bitmap picture = Bitmap::Blank(width, height);
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    // One white pixel in sixteen gives 255 / 16, rounded to 16 or 0x10. The 8 by 2 picture runs
    // out of height before width, which the halving has to allow for.
    std::fill_n(picture.pixels.begin(), 3, 255);  // One white pixel in a corner.
    const Asset<Texture> texture = Texture::FromBitmap(picture);
    texture->mipmaps = true;
    overlay = render::AddOverlay(0, [&](DrawList& list) {
      list.AddBillboard({texture.get()}, {kWidth / 2 - 0.5f, kHeight / 2 - 0.5f, 0}, kRight * 0.5f,
                        kUp * 0.5f, kWhite);
    });
    Draw();
    EXPECT_EQ(At(-0.05f, 0), 0x101010u) << width << "x" << height;
    render::RemoveOverlay(overlay);
  }
}

TEST_F(RenderTest, ScreenAndWorldPointsAgreeWithinTheBars) {
  Display::UseOffscreen(1000, 400);
  // The window of 1000 by 400 keeps a screen of 300 by 400, with bars of 350 on either side.
  // Window points count y from the top and screen points from the bottom, so 100 becomes 300.
  EXPECT_EQ(Display::size(), Vec2(300, 400));
  EXPECT_EQ(Display::WindowToScreen({350, 100}), Vec2(0, 300));

  camera->object()->SetEulerAngles({10, 20, 0});
  for (const bool orthographic : {true, false}) {
    camera->orthographic = orthographic;
    const Vec3 point(3, 1, 5), screen = camera->WorldToScreen(point);
    EXPECT_LT(glm::distance(camera->ScreenToWorld(screen), point), 1e-3f);
    const Ray ray = camera->ScreenPointToRay(screen);
    EXPECT_LT(glm::length(glm::cross(point - ray.origin, ray.direction)), 1e-2f);
  }
}

}  // namespace
}  // namespace lumora
