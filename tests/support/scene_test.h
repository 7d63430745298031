// The fixture of tests that put objects in an otherwise empty scene and run frames.
#pragma once

#include <gtest/gtest.h>

#include "bake/core/expander.h"
#include "bake/core/yaml_reader.h"
#include "engine/engine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"

namespace lumora {

class SceneTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 30;

  // Adds an object, written as in a template, to the scene.
  static Ref<Object> Build(const std::string& yaml) {
    const int index = SceneRoot().childCount();
    BuildObjects(Node::List({Expander().Expand(ReadYaml(yaml, "test"))}), SceneRoot());
    return SceneRoot().child(index);
  }

  static void RunFrames(int count) {
    while (count-- > 0) RunFrame(kFrame);
  }
  static void RunFor(double seconds) { RunFrames(int(std::lround(seconds / kFrame))); }
  void ExpectErrors(int count) { errors_ += count; }

  void TearDown() override {
    for (Object* object : SceneRoot().children()) Destroy(object);
    FlushDestroyed();
    Time::SetScale(1);
    EXPECT_EQ(log::ErrorCount(), errors_) << "error lines";
  }

 private:
  int errors_ = log::ErrorCount();
};

}  // namespace lumora
