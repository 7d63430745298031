// Holders of settings for experiments. None of them does anything.
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace lumora {

// Both values are only stored and described; no code here reads them.
struct ShowMeshBounds : Behaviour {
  void Describe(Fields& f) override {
    // Fields receives the quoted key, not the member's name, so a member can be renamed as long as
    // its key stays.
    f("explosionRadius", explosionRadius)("_enableBound", _enableBound);
  }

  float explosionRadius = 5;
  bool _enableBound = true;
};

// Not a Behaviour, so Describe overrides nothing here, and the type is registered as an asset
// instead of a component.
struct TestClass {
  void Describe(Fields& f) {
    f("myString", myString)("go", go)("go_id", go_id)("somePosition", somePosition);
    f("color", color)("myArray", myArray);
  }

  std::string myString;
  Ref<Object> go;
  std::string go_id;
  Vec3 somePosition{0};
  Color color;
  std::vector<int> myArray{2, 43, 12};
};

struct TestCompression : Behaviour {};

// Adds only stored fields to Behaviour: there is no Update or OnStart here to act on the flags.
struct TestRecord : Behaviour {
  void Describe(Fields& f) override {
    // The calls chain because each returns something that can be called again; splitting them over
    // several statements changes nothing.
    f("_faceCame", _faceCame)("_texture", _texture)("_defaultText", _defaultText)("_text", _text);
    f("_isUseReplayKit", _isUseReplayKit)("_useReplay", _useReplay)("_hasRecord", _hasRecord);
    f("faceCamPermissionGranted", faceCamPermissionGranted);
    f("startFaceCamWhenPermissionGranted", startFaceCamWhenPermissionGranted);
  }

  Ref<RawImage> _faceCame;
  Asset<Texture> _texture, _defaultText;
  Ref<Text> _text;
  bool _isUseReplayKit = false, _useReplay = false, _hasRecord = false;
  bool faceCamPermissionGranted = false, startFaceCamWhenPermissionGranted = false;
};

LUMORA_COMPONENT(ShowMeshBounds);
LUMORA_ASSET(TestClass);
LUMORA_COMPONENT(TestCompression);
LUMORA_COMPONENT(TestRecord);

}  // namespace lumora
