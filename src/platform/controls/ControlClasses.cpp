/*
 * Fills the `ElementClasses` registry with the names under which the controls, the layouts and the
 * anchor data can be asked for. One class may answer to several names, so a name without a class
 * of its own gets the nearest one in the kit. `registerControlClasses` is one list of calls to
 * `add`, each tying a class to its names.
 */
#include "platform/controls/ControlClasses.h"

#include "platform/controls/PageIndicator.h"
#include "platform/controls/Slider.h"
#include "platform/controls/TabNavigator.h"
#include "platform/controls/button/TabBar.h"
#include "platform/controls/button/ToggleSwitch.h"
#include "platform/controls/layout/AnchorLayout.h"
#include "platform/controls/layout/LinearLayout.h"
#include "platform/controls/layout/TiledLayout.h"
#include "platform/controls/list/GroupedList.h"
#include "platform/controls/list/List.h"
#include "platform/controls/popup/Callout.h"
#include "platform/controls/scroll/ScrollContainer.h"
#include "platform/controls/text/TextInput.h"
#include "platform/display/element/ElementClasses.h"

namespace vyx {
namespace {

/// Its own name comes first; the others are of controls that it stands in for.
template <class T>
void add(std::initializer_list<const char*> names) {
  // Just the class and the name are handed on, so the names of one call differ in nothing else
  // that is registered here.
  for (const char* name : names) ElementClasses::add<T>(name);
}

}  // namespace

void registerControlClasses() {
  // All of these become the plain group: a "Drawers" or a "WebView" arranges children and brings
  // no behaviour beyond that.
  add<LayoutGroup>(
      {"LayoutGroup", "Screen", "Header", "Drawers", "WebView", "ScreenNavigatorItem", "StackScreenNavigatorItem"});
  add<ScrollContainer>({"ScrollContainer", "Scroller", "ScrollScreen", "ScrollText", "Panel", "PanelScreen", "Alert"});
  add<List>({"List", "PickerList", "SpinnerList", "DateTimeSpinner"});
  add<GroupedList>({"GroupedList"});
  add<ScrollBar>({"ScrollBar", "SimpleScrollBar"});
  add<ControlButton>({"ControlButton"});
  add<Toggle>({"Toggle", "CheckBox", "RadioButton"});
  add<ToggleSwitch>({"ToggleSwitch"});
  add<TabBar>({"TabBar", "ButtonGroup"});
  add<TabNavigator>({"TabNavigator", "ScreenNavigator", "StackScreenNavigator"});
  add<PageIndicator>({"PageIndicator"});
  add<Slider>({"Slider", "ProgressBar", "NumericStepper"});
  add<Callout>({"Callout"});
  add<TextInput>({"TextInput", "AutoCompleteInput"});
  add<TextArea>({"TextArea"});
  // This class and the next are entered solely under the names of the controls they stand in for.
  add<TextField>({"Label"});
  add<Image>({"ImageLoader"});

  // Layouts share the registry with the controls, so their names must not collide with those
  // above.
  add<VerticalLayout>({"VerticalLayout", "VerticalSpinnerLayout"});
  add<HorizontalLayout>({"HorizontalLayout"});
  add<TiledRowsLayout>({"TiledRowsLayout", "FlowLayout", "WaterfallLayout"});
  add<TiledColumnsLayout>({"TiledColumnsLayout"});
  add<AnchorLayout>({"AnchorLayout"});
  add<AnchorLayoutData>({"AnchorLayoutData"});
}

}  // namespace vyx
