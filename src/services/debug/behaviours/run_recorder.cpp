// Draws the way that an object takes: the space bar starts a recording, and stops it.
#include "engine/animation/line_renderer.h"
#include "engine/input/input.h"
#include "engine/input/keys.h"

namespace lumora {

class RunRecorder : public Behaviour {
 public:
  void Describe(Fields& f) override {
    f("_target", _target)("_lineRenderer", _lineRenderer)("_currentIndex", _currentIndex);
  }

 private:
  void Update() override {
    if (input::KeyPressed(key::kSpace)) {
      _isRecord = !_isRecord;
      _path.clear();  // The line keeps what it drew.
    }
    if (!_isRecord) return;
    _path.push_back(_target->position());
    _lineRenderer->points = _path;
  }

  Ref<Object> _target;
  Ref<LineRenderer> _lineRenderer;
  std::vector<Vec3> _path;
  bool _isRecord = false;
  int _currentIndex = 0;
};

LUMORA_COMPONENT(RunRecorder);

}  // namespace lumora
