/*
 * Keeps all screens in a map by id, while the active one alone is added as a child.
 */
#include "platform/controls/TabNavigator.h"

namespace vyx {

void TabNavigator::addScreen(const std::string& id, const Ref<DisplayObject>& screen) {
  if (!screens_.emplace(id, &*screen).second) throw Error("there is already a screen " + id);
  if (screens_.size() > 1) return;
  activeId_ = id;
  addChild(screen);
}

const Ref<DisplayObject>& TabNavigator::getScreen(std::string_view id) const {
  const auto found = screens_.find(id);
  if (found == screens_.end()) throw Error("there is no screen " + std::string(id));
  return found->second;
}

void TabNavigator::showScreen(std::string_view id) {
  // Looked up first, so that an unknown id throws before anything has changed.
  const Ref<DisplayObject> screen = getScreen(id);
  if (id == activeId_) return;
  removeChild(getScreen(std::exchange(activeId_, id)));
  addChild(screen);
  dispatchEventWith(Event::CHANGE);
}

void TabNavigator::onDispose() {
  // Hidden screens are not children, so they have to be disposed through the map.
  for (const auto& [id, screen] : screens_) screen->dispose();
  LayoutGroup::onDispose();
}

}  // namespace vyx
