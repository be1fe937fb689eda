/*
 * Binds the parts of a mission entry and fills them from a mission record. A whole entry is
 * written by updateData(), while the smaller steps for progress text, category title and plate can
 * be used singly, as the banner does.
 */
#include "ui/mission/MissionItem.h"

#include "base/StringUtil.h"
#include "base/TimeZoneUtil.h"
#include "data/master/GameSetting.h"
#include "layout/TextureCollector.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/display/ToggleButton.h"
#include "sorv/text/ColorTextField.h"
#include "ui/mission/RemainTime.h"

namespace vyx {

// Members are initialized in the order of their declaration, so missionButton_ has to be declared
// before the six parts looked up inside it.
MissionItem::MissionItem(const Ref<Sprite>& sprite)
    : UIBase(sprite),
      changeButton_(DisplayTreeUtil::get<ContainerButton>(*sprite, "btn_change")),
      missionButton_(DisplayTreeUtil::get<ContainerButton>(*sprite, "btn_mission")),
      title_(DisplayTreeUtil::get<ColorTextField>(*missionButton_, "title")),
      text_(DisplayTreeUtil::get<ColorTextField>(*missionButton_, "text")),
      progress_(DisplayTreeUtil::get<ColorTextField>(*missionButton_, "text2")),
      timeLimit_(DisplayTreeUtil::get<ColorTextField>(*missionButton_, "timeLimit")),
      mark_(DisplayTreeUtil::get<ToggleButton>(*missionButton_, "btn_toggle")),
      infoButton_(DisplayTreeUtil::get<ContainerButton>(*missionButton_, "btn_info")) {}

// Gives no text for types other than these three, and showProgress() then hides the field.
std::optional<std::string> MissionItem::progressText(const MissionData& mission) {
  const std::int32_t type = mission.type();
  if (type != MissionParam::TYPE_ACCUMULATION && type != MissionParam::TYPE_ONETIME &&
      type != MissionParam::TYPE_COUNTER)
    return std::nullopt;
  std::string pattern = StringUtil::removeAll(mission.targetDesc(), "$s");
  if (mission.targetDesc().empty())
    pattern = GameSetting::getUIText("%mission.defaultTargetDesc.type" + std::to_string(type));
  // A counter at 3 of 10 turns "%1/%2" into "3/10"; for the other two types "%2" is not replaced.
  pattern = StringUtil::replaceAll(pattern, "%1", std::to_string(mission.currentValue));
  if (type == MissionParam::TYPE_COUNTER)
    pattern = StringUtil::replaceAll(pattern, "%2", std::to_string(mission.goal()));
  return pattern;
}

std::string MissionItem::categoryTitle(const MissionData& mission) {
  // A category that the texts do not name is titled as the missions are as a whole.
  return GameSetting::getUITextOr("%mission.title" + std::to_string(mission.category()), "%menu.mission.title");
}

std::string MissionItem::plateName(std::int32_t category) {
  return "menu0@mat_mission" + std::to_string(category);
}

void MissionItem::showProgress(const MissionData& mission) {
  const auto text = progressText(mission);
  progress_->setVisible(text.has_value());
  if (text) progress_->setText(*text);
}

void MissionItem::setPlate(std::int32_t category) {
  // Ties each load to an owner of its own. Replacing it lets go of the previous one, so a slow
  // picture for an earlier category doesn't cover the newer plate.
  plateLoad_ = make<Object>();
  TextureCollector::loadTexture(plateName(category), plateLoad_->bind([this](const Ref<Texture>& texture) {
    // A picture that fails to load leaves the present plate in place.
    if (texture) missionButton_->setBackground(texture);
  }),
                                TextureCollector::CACHEMODE_GLOBAL);
}

// The mission must not be null. The time left is worked out once per call, with no timer behind
// it, so a caller that wants it to count down has to call again.
void MissionItem::updateData(const Ref<MissionData>& mission) {
  mission_ = mission;
  title_->setText(categoryTitle(*mission));
  text_->setText(mission->title());
  showProgress(*mission);
  // A finish time of 0 or less means the mission has no end, and the time field is hidden.
  const bool ends = mission->finishSecs() > 0;
  timeLimit_->setVisible(ends);
  if (ends)
    timeLimit_->setText(RemainTime::text(std::int64_t{mission->finishSecs()} - TimeZoneUtil::epochMillisToOffsetSecs(),
                                         RemainTime::MISSION));
  setPlate(mission->category());
}

}  // namespace vyx
