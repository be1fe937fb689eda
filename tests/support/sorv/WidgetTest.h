#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/display/texture/Texture.h"
#include "sorv/core/SorvServices.h"
#include "support/platform/display/DisplayTest.h"

namespace vyx {

/// A display whose toolkit services only take notes.
class WidgetTest : public DisplayTest {
protected:
  static constexpr std::uint32_t BLACK = 0x000000;
  static constexpr std::uint32_t WHITE = 0xFFFFFF;
  static constexpr std::uint32_t RED = 0xFF0000;
  static constexpr std::uint32_t GREEN = 0x00FF00;
  static constexpr std::uint32_t BLUE = 0x0000FF;

  struct Services : SorvServices {
    bool startItselfWithoutFinish(DisplayObject& /*object*/, std::string_view name) override {
      if (!layoutTweens.contains(name)) return false;
      playedTweens.emplace_back(name);
      return true;
    }
    void finishTween(DisplayObject& /*object*/) override { ++finishes; }
    void playEffect(const std::string& name) override { sounds.push_back(name); }

    /// The names that every object is taken to have tweens of.
    std::set<std::string, std::less<>> layoutTweens;
    std::vector<std::string> playedTweens;
    std::vector<std::string> sounds;
    int finishes = 0;
  };

  WidgetTest() { SorvServices::install(&services); }
  ~WidgetTest() override { SorvServices::install(nullptr); }

  /// Counts the object's triggers in `triggers`.
  void countTriggers(EventDispatcher& object) {
    object.addEventListener(Event::TRIGGERED, bindStatic([this] { ++triggers; }));
  }
  /// Long enough for a press or a release to play out.
  void settle() { step(10); }

  Services services;
  int triggers = 0;
};

}  // namespace vyx
