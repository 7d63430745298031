// Named pictures, gathered into atlases by the bake.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/resources/asset.h"
#include "engine/ui/rect.h"

namespace lumora {

class Texture;

class Sprite {
 public:
  // The path is "Atlas name/sprite name", as in "Common/coin".
  static Asset<Sprite> Load(std::string_view path);
  // All of a picture that is in no atlas.
  static Asset<Sprite> FromTexture(Asset<Texture> texture);

  // Readies the picture for being drawn at that scale, in this frame, and sets `uv`.
  const Texture* Prepare(float pixelsPerUnit);

  std::string name;
  Vec2 size{0};    // Native, in canvas units.
  Vec4 border{0};  // Left, top, right, bottom: the edges that do not stretch.
  Rect uv;

 private:
  friend class SpriteAtlas;
  std::string pixelsPath_;
  float density_ = 1;  // Pixels for each unit, at full size.
  Asset<Texture> ownTexture_;
};

class SpriteAtlas {
 public:
  static constexpr char kFolder[] = "Atlas/";
  static constexpr char kKind[] = "SpriteAtlas";

  // The path is the resource's, as in "Atlas/Common".
  static Asset<SpriteAtlas> Load(std::string_view path);

  const std::string& path() const { return path_; }
  // Null when there is none of that name.
  Asset<Sprite> Find(std::string_view name) const;

 private:
  std::string path_;
  std::map<std::string, Asset<Sprite>, std::less<>> sprites_;
};

}  // namespace lumora
