#pragma once

#include <string>
#include <vector>

#include "layout/BuiltLayout.h"
#include "platform/display/animation/Tween.h"

namespace vyx {

/// Plays the unnamed entries of a layout on the global clock, and puts the elements back when it stops. Screens use
/// `TweenAnimator`.
class TemplateTweenBuilder : public Object {
public:
  static constexpr std::string_view STD = "std";
  static constexpr std::string_view TWNAME = "twname";

  /// `tween` is an entry, a list, an element object or the JSON text of one of these.
  static std::vector<std::string> getTweenNameList(const Json& tween, std::vector<std::string> results = {});
  static bool hasNamedTween(const Json& tween, std::string_view name);

  /// Names are paths from the root; without any, every element plays. Stops when the root leaves the stage.
  void start(DisplayObject& root, const BuiltLayout& layout, const std::vector<std::string>& names = {});
  void stop(DisplayObject& root, const std::vector<std::string>& names = {});

protected:
  void onDispose() override;

private:
  struct Record {
    Ref<DisplayObject> element;
    Ref<Tween> tween;
    std::vector<std::pair<const Property*, double>> saved;
    /// Only of a synchronised tween.
    std::string templateName;
  };

  void play(const Ref<DisplayObject>& element, const Json& tweenData);
  void playEntry(const Ref<DisplayObject>& element, const Json& entry, std::string_view templateName);
  std::vector<Record> take(DisplayObject& root, const std::vector<std::string>& names);
  void onSpriteRemoved(Event& event);

  std::vector<Record> records_;
};

}  // namespace vyx
