/*
 * Flattens the trees of UI objects into one list of what is shown, in drawing order. CollectShown
 * starts a Walk at each outermost canvas. Visit gets its parent's state by value, adapts it to the
 * object, lists the object's handlers and graphics and passes the result down, so siblings never
 * affect each other. A final sort applies the canvas orders.
 */
#include "engine/ui/canvas_walk.h"

#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"

namespace lumora::ui {
namespace {

// Cheaper than Object::Get for a class that nothing derives from.
template <class Final>
Final* Running(const Object& object) {
  for (const auto& component : object.components()) {
    // Compares the exact type, so an instance of a derived class would be missed.
    if (typeid(*component) == typeid(Final) && component->running()) {
      return static_cast<Final*>(component.get());
    }
  }
  return nullptr;
}

// Drops depth: what remains is where the x and y axes and the origin land on the plane.
Affine Flatten(const Mat4& matrix) { return {{Vec2(matrix[0]), Vec2(matrix[1])}, Vec2(matrix[3])}; }

class Walk {
 public:
  // `state` comes in as the parent's.
  void Visit(Object& object, Shown state) {
    const Canvas* canvas = Running<Canvas>(object);
    if (canvas) state.order = canvas->order;
    UiRect* rect = Running<UiRect>(object);
    state.object = &object;
    // Without a UiRect, a canvas takes its own size and any other object its parent's, centred on
    // the object's origin.
    state.rect = rect ? rect->Realign(state.rect)
                      : Rect::Centered(canvas ? canvas->size() : state.rect.size());
    state.toScreen = state.toScreen * Flatten(Compose(object.localPosition(),
                                                      object.localRotation(), object.localScale()));
    if (const CanvasGroup* group = Running<CanvasGroup>(object)) {
      // Nested groups multiply, so 0.5 inside 0.5 shows at 0.25. Blocking that is switched off
      // above cannot come back on below.
      state.alpha *= Clamp01(group->alpha);
      state.blocks &= group->blocksTouches;
    }
    // Handlers go first, because their scale and grey must reach the object's own graphics as well
    // as its children.
    AddHandlers(object, state);
    AddGraphics(object, state);
    // Set after the object's own graphics are listed, so it cuts only the children. A tilted mask
    // clips to the upright box around it.
    if (Running<RectMask>(object)) state.clip = state.clip.Intersection(state.ScreenBounds());
    for (Object* child : object.children()) {
      if (child->activeSelf()) Visit(*child, state);
    }
  }

  std::vector<Shown> shown;

 private:
  void AddHandlers(const Object& object, Shown& state) {
    for (const auto& component : object.components()) {
      auto* handler = dynamic_cast<PointerHandler*>(component.get());
      if (!handler || !handler->running()) continue;
      // Listed before the look applies: a button must not shrink from under the finger.
      if (handler->TakesPresses() || handler->TakesDrags())
        shown.emplace_back(state).handler = handler;
      const float scale = handler->LookScale();
      // Scales about the middle of the rect: with a centre at 100 and a scale of 0.93, the offset
      // of 7 brings 93 back to 100.
      state.toScreen = state.toScreen * Affine{glm::mat2(scale), state.rect.center() * (1 - scale)};
      state.grey |= handler->LooksGrey();
    }
  }

  void AddGraphics(const Object& object, Shown& state) {
    const Mask* mask = Running<Mask>(object);
    // Counts through the whole walk and not by depth, so masks side by side get different numbers.
    if (mask) ++masks_;
    for (const auto& component : object.components()) {
      auto* graphic = dynamic_cast<Graphic*>(component.get());
      if (!graphic || !graphic->running()) continue;
      Shown item = state;
      item.graphic = graphic;
      item.blocks &= graphic->blocks;
      item.grey |= graphic->grey;
      // A masking graphic can be listed twice: first to be seen, under the mask that it stands in
      // itself, then as the shape of the new one.
      if (!mask || mask->showGraphic) shown.push_back(item);
      if (!mask) continue;
      item.mask = masks_;
      item.isMaskShape = true;
      shown.push_back(item);
    }
    // Only now, so that the new mask applies to the children and not to the visible graphic above.
    if (mask) state.mask = masks_;
  }

  int masks_ = 0;
};

}  // namespace

Rect Shown::ScreenBounds() const {
  const Vec2 middle = toScreen(rect.center());
  // Half the upright box around the turned rect: a square of side 10 at 45 degrees gives about
  // 7.07 each way.
  const Vec2 half = (glm::abs(toScreen.linear[0]) * rect.size().x +
                     glm::abs(toScreen.linear[1]) * rect.size().y) /
                    2.f;
  return {middle - half, middle + half};
}

bool Shown::Contains(Vec2 pixel) const {
  // A rect squashed to nothing has no inverse, and contains no pixel.
  if (!clip.Contains(pixel) || glm::determinant(toScreen.linear) == 0) return false;
  return rect.Contains(glm::inverse(toScreen.linear) * (pixel - toScreen.offset));
}

std::vector<Shown> CollectShown() {
  const Affine worldToScreen{glm::mat2(PixelsPerUnit()), WorldToScreen(Vec3(0))};
  Walk walk;
  for (Canvas* canvas : Canvases()) {
    const Object* parent = canvas->object()->parent();
    if (parent && parent->GetInParent<Canvas>()) continue;  // Reached from the one above.
    // Visit applies only local transforms from the canvas down, so whatever stands above it must
    // already be in toScreen.
    walk.Visit(*canvas->object(),
               {.rect = Rect::Centered(ScreenSize()),
                .toScreen = parent ? worldToScreen * Flatten(parent->worldMatrix()) : worldToScreen,
                .clip = {Vec2(0), Display::size()}});
  }
  // Stable, so that items of equal order stay in tree order.
  std::ranges::stable_sort(walk.shown, {}, &Shown::order);
  // A member is not moved from implicitly, so without the move the list would be copied.
  return std::move(walk.shown);
}

}  // namespace lumora::ui
