#pragma once

#include <map>

#include "platform/controls/LayoutGroup.h"

namespace vyx {

/// Shows one of several screens, and keeps the others until it is disposed. It has no tabs of its own.
class TabNavigator : public LayoutGroup {
public:
  /// The first is shown at once. Throws for an id that is taken.
  void addScreen(const std::string& id, const Ref<DisplayObject>& screen);
  /// Throws for an unknown id.
  const Ref<DisplayObject>& getScreen(std::string_view id) const;
  /// Another screen dispatches `Event::CHANGE`.
  void showScreen(std::string_view id);
  const std::string& activeScreenID() const { return activeId_; }

protected:
  void onDispose() override;

private:
  std::map<std::string, Ref<DisplayObject>, std::less<>> screens_;
  std::string activeId_;
};

}  // namespace vyx
