#include "engine/ui/sprite.h"

#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/ui/graphic.h"

namespace lumora {
namespace {

struct Page {
  static Asset<Page> Load(std::string_view path) {
    const auto page = std::make_shared<Page>(Texture::FromPng(ReadResource(path, "png")));
    page->texture->mipmaps = true;
    return page;
  }

  Asset<Texture> texture;
};

}  // namespace

Asset<Sprite> Sprite::Load(std::string_view path) {
  const size_t slash = path.find('/');
  if (slash == std::string_view::npos) throw Fault(fmt::format("'{}' is not Atlas/sprite", path));
  const std::string atlas = SpriteAtlas::kFolder + std::string(path.substr(0, slash));
  return RequireAsset<SpriteAtlas>(atlas)->Find(path.substr(slash + 1));
}

Asset<Sprite> Sprite::FromTexture(Asset<Texture> texture) {
  const auto sprite = std::make_shared<Sprite>();
  sprite->size = Vec2(texture->width(), texture->height());
  sprite->uv = kWholeTexture;
  sprite->texture_ = std::move(texture);
  return sprite;
}

const Texture* Sprite::texture() const {
  if (!texture_) texture_ = RequireAsset<Page>(page_)->texture;
  return texture_.get();
}

Asset<SpriteAtlas> SpriteAtlas::Load(std::string_view path) {
  const auto atlas = std::make_shared<SpriteAtlas>();
  atlas->path_ = path;
  for (const Node& entry : ReadResourceNode(path, kKind)) {
    const auto sprite = std::make_shared<Sprite>();
    const Vec4 uv = entry["uv"].ToVec4();
    sprite->name = entry.key();
    sprite->size = entry["size"].ToVec2();
    sprite->border = entry["border"].ToVec4();
    sprite->uv = {{uv.x, uv.y}, {uv.z, uv.w}};
    sprite->page_ = entry["page"].Text();
    atlas->sprites_.emplace(sprite->name, sprite);
  }
  return atlas;
}

Asset<Sprite> SpriteAtlas::Find(std::string_view name) const {
  const auto found = sprites_.find(name);
  return found == sprites_.end() ? nullptr : found->second;
}

}  // namespace lumora
