#pragma once

#include "platform/controls/Axis.h"
#include "platform/controls/button/Toggle.h"
#include "platform/display/texture/Texture.h"

namespace vyx {

/// A row or column of labelled tabs, which share its size evenly. Another selection dispatches `Event::CHANGE`.
class TabBar : public Control {
public:
  VYX_PROPERTIES;

  TabBar();

  /// Makes new tabs and selects the first, without an event.
  void setLabels(const std::vector<std::string>& labels);
  /// Called for each new tab, to dress it further.
  void setTabInitializer(Callback<void(Toggle&)> initializer) { initializer_ = std::move(initializer); }
  int numTabs() const { return group_->numItems(); }
  Ref<Toggle> getTabAt(int index) const { return group_->getItemAt(index); }
  /// -1 without tabs.
  int selectedIndex() const { return group_->selectedIndex(); }
  void setSelectedIndex(int index) { group_->setSelectedIndex(index); }

  Axis direction() const { return direction_; }
  void setDirection(Axis direction) { change(direction_, direction); }
  double gap() const { return gap_; }
  void setGap(double gap) { change(gap_, gap); }

  /// The look of the tabs that are made from now on.
  Ref<Texture> tabTexture;
  Ref<Texture> selectedTabTexture;
  Ref<TextFormat> labelFormat;

protected:
  void draw() override;

private:
  Ref<Toggle> makeTab(const std::string& label) const;

  Ref<ToggleGroup> group_ = make<ToggleGroup>();
  Callback<void(Toggle&)> initializer_;
  Axis direction_ = Axis::Horizontal;
  double gap_ = 0;
  bool rebuilding_ = false;
};

}  // namespace vyx
