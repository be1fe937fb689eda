/*
 * Keeps a bar of toggles in step with a list of labels. The tabs are children of the bar and
 * members of one group, which holds the selection; the group's change event is passed on as the
 * bar's own except during a rebuild. Drawing first measures the tabs and then deals out the bar's
 * size in equal steps.
 */
#include "platform/controls/button/TabBar.h"

#include <algorithm>

#include "platform/display/Image.h"

namespace vyx {
namespace {

/// Around the label of a tab that is not stretched.
constexpr double TAB_PADDING = 8;

}  // namespace

const PropertyList& TabBar::classProperties() {
  static const PropertyList list(Control::classProperties(),
                                 {
                                     property<&TabBar::direction, &TabBar::setDirection>("direction"),
                                     property<&TabBar::gap, &TabBar::setGap>("gap"),
                                     property<&TabBar::tabTexture>("tabTexture"),
                                     property<&TabBar::selectedTabTexture>("selectedTabTexture"),
                                     property<&TabBar::labelFormat>("labelFormat"),
                                 });
  return list;
}

TabBar::TabBar() {
  group_->addEventListener(Event::CHANGE, bind([this] {
                             if (!rebuilding_) dispatchEventWith(Event::CHANGE);
                           }));
}

Ref<Toggle> TabBar::makeTab(const std::string& label) const {
  const auto tab = make<Toggle>();
  tab->setLabel(label);
  tab->setLabelFormat(labelFormat);
  tab->setPadding(Insets::all(TAB_PADDING));
  if (tabTexture) tab->setDefaultSkin(make<Image>(tabTexture));
  if (selectedTabTexture) tab->setDefaultSelectedSkin(make<Image>(selectedTabTexture));
  // Runs last, so that the initializer can replace the settings made above.
  initializer_(*tab);
  return tab;
}

// The new tabs are complete before the old ones go, so an initializer that throws leaves the old
// tabs in place.
void TabBar::setLabels(const std::vector<std::string>& labels) {
  std::vector<Ref<Toggle>> tabs;
  for (const std::string& label : labels) tabs.push_back(makeTab(label));
  while (numTabs() > 0) getTabAt(0)->removeFromParent(true);
  // The group selects the first tab as it joins and dispatches a change, which the listener drops
  // while this is set.
  rebuilding_ = true;
  for (const auto& tab : tabs) {
    addChild(tab);
    group_->addItem(tab);
  }
  rebuilding_ = false;
  invalidate();
}

void TabBar::draw() {
  const int count = numTabs();
  Point largest;
  for (int i = 0; i < count; ++i) {
    Toggle& tab = *getTabAt(i);
    // Clears the size that the last draw gave, so that the tab is measured by its content.
    tab.setSize(NAN, NAN);
    tab.validate();
    const Point size = upright(direction_, tab.actualSize());
    largest = {std::max(largest.x, size.x), std::max(largest.y, size.y)};
  }
  // Three tabs of at most 50 with a gap of 10 need (50 + 10) * 3 - 10 = 170. Without tabs the sum
  // is -gap, hence the floor of 0.
  setMeasuredSize(upright(direction_, Point(largest.x, std::max((largest.y + gap_) * count - gap_, 0.0))));

  const Point room = upright(direction_, actualSize());
  for (int i = 0; i < count; ++i) {
    // A length of 200 with three tabs and a gap of 10 gives steps of 70 and tabs of 60, and the
    // last one ends at 200.
    const double step = (room.y + gap_) / count;
    const Rect area = upright(direction_, Rect(0, step * i, room.x, step - gap_));
    getTabAt(i)->setPosition(area.x, area.y);
    getTabAt(i)->setSize(area.width, area.height);
  }
}

}  // namespace vyx
