/*
 * Writes the zone's syncLevel into the badge; the constructor leaves it hidden, and setup()
 * returns without a zone or shows it for a level above 0, so 0 stays hidden.
 */
#include "scene/matching/LevelSyncUI.h"

#include "scene/matching/MatchingAreaData.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {

LevelSyncUI::LevelSyncUI(Ref<Sprite> sprite, const MatchingAreaData& area) : UIBase(std::move(sprite)), area_(area) {
  displaySprite->setVisible(false);
}

void LevelSyncUI::setup() {
  const Ref<ZoneDef> zone = area_.getZone();
  if (!zone) return;
  displaySprite->setVisible(zone->syncLevel > 0);
  if (zone->syncLevel > 0)
    DisplayTreeUtil::get<ColorTextField>(*displaySprite, "level")->setText(std::to_string(zone->syncLevel));
}

}  // namespace vyx
