// Scales its object in step with its rectangle, so that the contents keep their proportions to it.
#include "engine/scene/behaviour.h"
#include "engine/ui/ui_rect.h"

namespace lumora {
namespace {

constexpr int kFollowBoth = 1, kFollowWidth = 2, kFollowHeight = 3;
constexpr float kSmallestChange = 3;

}  // namespace

class AutoScaleContentFollowRect : public Behaviour {
 public:
  void Describe(Fields& f) override { f("FollowXOrYOrXY", FollowXOrYOrXY); }

 private:
  // These stay the reference for good, so scales are not compounded from frame to frame.
  void Awake() override {
    _constantFakeSize = UiRect::Of(*object()).size();
    _localScaleBegin = object()->localScale();
  }

  void LateUpdate() override {
    const Vec2 size = UiRect::Of(*object()).size();
    const Vec2 change = Followed(glm::abs(glm::ceil(size) - glm::ceil(_constantFakeSize)));
    const Vec2 reference = Followed(_constantFakeSize);
    // A height going from 100 to 102 is ignored; at 150 the scale becomes 1.5 times the original.
    // The zero test guards the division below.
    if (std::max(change.x, change.y) < kSmallestChange || reference.x * reference.y == 0) return;
    object()->SetLocalScale(_localScaleBegin * Vec3(Followed(size) / reference, 1));
  }

  // Following one side puts it in both components, so x and y scale alike. Any value other than 1
  // or 2 follows the height.
  Vec2 Followed(Vec2 pair) const {
    if (FollowXOrYOrXY == kFollowBoth) return pair;
    return Vec2(FollowXOrYOrXY == kFollowWidth ? pair.x : pair.y);
  }

  int FollowXOrYOrXY = kFollowHeight;
  Vec2 _constantFakeSize{0};
  Vec3 _localScaleBegin{1};
};

LUMORA_COMPONENT(AutoScaleContentFollowRect);

}  // namespace lumora
