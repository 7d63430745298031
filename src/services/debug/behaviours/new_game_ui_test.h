// Tries the window stack from the keyboard: right opens the shop, and up goes back.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class NewGameUITest : public Behaviour {
 public:
  // A record whose setter tells `action`.
  class A {
   public:
    int a() const { return aa; }
    void SetA(int value);

   private:
    int aa = 0;
  };

  static inline std::function<void()> action;

  // Writes such a record to the file that the setting "uiTestFile" names.
  static void Test();
  static void Test2() {}

 private:
  void Update() override;
};

}  // namespace lumora
