/*
 * Turns atlas resources into sprites and chooses, when one is drawn, the texture and uv that show
 * it. Loading an atlas takes in only descriptions and the paths of the pictures; Prepare asks the
 * sprite sheet for the pixels. A sprite made from a texture owns a share of it and bypasses the
 * sheet.
 */
#include "engine/ui/sprite.h"

#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite_sheet.h"

namespace lumora {
namespace {

// A halved picture serves until it would have to be enlarged by more than this.
constexpr float kMostEnlargement = 1.3f;

}  // namespace

Asset<Sprite> Sprite::Load(std::string_view path) {
  // Only the first slash splits: "Common/coin" looks for "coin" in "Atlas/Common". A missing slash
  // throws, while an unknown sprite name gives null.
  const size_t slash = path.find('/');
  if (slash == std::string_view::npos) throw Fault(fmt::format("'{}' is not Atlas/sprite", path));
  const std::string atlas = SpriteAtlas::kFolder + std::string(path.substr(0, slash));
  return RequireAsset<SpriteAtlas>(atlas)->Find(path.substr(slash + 1));
}

Asset<Sprite> Sprite::FromTexture(Asset<Texture> texture) {
  const auto sprite = std::make_shared<Sprite>();
  sprite->size = Vec2(texture->width(), texture->height());
  sprite->uv = kWholeTexture;
  sprite->ownTexture_ = std::move(texture);
  return sprite;
}

const Texture* Sprite::Prepare(float pixelsPerUnit) {
  if (ownTexture_) return ownTexture_.get();
  const float spare = std::log2(kMostEnlargement * density_ / pixelsPerUnit);
  // The fraction is cut off. With a density of 2 drawn at 1.25, log2(2.08) gives one halving,
  // whose 1 pixel for each unit is enlarged 1.25 times.
  const int halvings = spare > 0 ? std::min<float>(spare, sprite_sheet::kHalvings) : 0;
  const sprite_sheet::Place place = sprite_sheet::Find(pixelsPath_, halvings);
  // The sprite is shared and its place can change, so uv must be read after this call. The texture
  // is null if the sheet has just run full.
  uv = place.uv;
  return place.texture;
}

Asset<SpriteAtlas> SpriteAtlas::Load(std::string_view path) {
  const auto atlas = std::make_shared<SpriteAtlas>();
  atlas->path_ = path;
  for (const Node& entry : ReadResourceNode(path, kKind)) {
    const auto sprite = std::make_shared<Sprite>();
    sprite->name = entry.key();
    sprite->size = entry["size"].ToVec2();
    sprite->border = entry["border"].ToVec4();
    sprite->pixelsPath_ = entry["pixels"].Text();
    sprite->density_ = entry["density"].Float();
    atlas->sprites_.emplace(sprite->name, sprite);
  }
  return atlas;
}

Asset<Sprite> SpriteAtlas::Find(std::string_view name) const {
  const auto found = sprites_.find(name);
  return found == sprites_.end() ? nullptr : found->second;
}

}  // namespace lumora
