#pragma once

#include <optional>
#include <string>

#include "protocol/records/HubRecords.h"
#include "ui/UIBase.h"

namespace vyx {

class ColorTextField;
class ContainerButton;
class ToggleButton;

/// A copy of the layout "_MissionListItem": the banner of the upper bar and each row of the mission list.
class MissionItem : public UIBase {
public:
  explicit MissionItem(const Ref<Sprite>& sprite);

  /// The progress line of a mission; none when its type shows none.
  static std::optional<std::string> progressText(const MissionData& mission);
  /// "%mission.title" and the category; the missions' own title for a category that the texts do not name.
  static std::string categoryTitle(const MissionData& mission);
  static std::string plateName(std::int32_t category);

  /// Fills a row of the list.
  void updateData(const Ref<MissionData>& mission);
  /// Writes the progress line, or hides it.
  void showProgress(const MissionData& mission);
  /// Loads the plate of that category onto the mission button.
  void setPlate(std::int32_t category);

  const Ref<ContainerButton>& changeButton() const { return changeButton_; }
  const Ref<ContainerButton>& missionButton() const { return missionButton_; }
  const Ref<ContainerButton>& infoButton() const { return infoButton_; }
  const Ref<ToggleButton>& mark() const { return mark_; }
  const Ref<ColorTextField>& title() const { return title_; }
  const Ref<ColorTextField>& text() const { return text_; }
  const Ref<ColorTextField>& progress() const { return progress_; }
  const Ref<ColorTextField>& timeLimit() const { return timeLimit_; }
  const Ref<MissionData>& mission() const { return mission_; }

private:
  Ref<ContainerButton> changeButton_;
  Ref<ContainerButton> missionButton_;
  Ref<ColorTextField> title_;
  Ref<ColorTextField> text_;
  Ref<ColorTextField> progress_;
  Ref<ColorTextField> timeLimit_;
  Ref<ToggleButton> mark_;
  Ref<ContainerButton> infoButton_;
  Ref<MissionData> mission_;
  /// Owns the callback of the last plate's load, so that an earlier one is ignored.
  Ref<Object> plateLoad_;
};

}  // namespace vyx
