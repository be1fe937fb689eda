#pragma once

#include <array>

#include "engine/BaseScene.h"
#include "protocol/records/HubRecords.h"
#include "protocol/records/ScriptRecords.h"

namespace vyx {

class MissionRewardItemUI;
class Texture;
class Touch;
struct BuiltLayout;

/// A cleared primal mission: collects its rewards into the present box, shows them with the title of the mission
/// that follows, and pages through the closing pages of its guide when it has them.
class MissionClearUI : public BaseScene {
public:
  static constexpr int SLOTS = 3;

  /// `callback` runs once, after the sequence has popped itself.
  static Ref<MissionClearUI> show(const Ref<MissionData>& missionData, Action callback);

  MissionClearUI(Ref<MissionData> mission, Action callback);

  /// Notes the primal mission that an answer has just brought; nothing on screen changes.
  void setNextMissionInfo();
  const Ref<MissionData>& nextMission() const { return next_; }

  /// The pages of a closing guide: the last G + 1 texts and pictures. Empty when it has none.
  struct Page {
    std::string text;
    std::int32_t image = -1;
  };
  static std::vector<Page> guidePages(const GuideDef& guide);

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void transitionOpenFinished() override;
  void onDispose() override;

private:
  void onAnswer(const Value& answer);
  void onBuilt(const Ref<BuiltLayout>& layout);
  void onFirstTouch(const Touch& touch);
  void showGuide(const Ref<GuideDef>& guide);
  void putPage(std::size_t page);
  void onPageTouch(const Touch& touch);
  void close();

  Ref<MissionData> mission_;
  Ref<MissionData> next_;
  Action callback_;
  RecordList<ItemParam> rewards_;
  std::array<Ref<MissionRewardItemUI>, SLOTS> slots_;
  Ref<Sprite> dialog_;
  Ref<Sprite> guideLayout_;
  Ref<Sprite> guideSprite_;
  Ref<DisplayObject> guideImage_;
  Ref<DisplayObject> guideMessage_;
  Ref<DisplayObject> shade_;
  std::vector<Page> pages_;
  std::vector<Ref<Texture>> pageTextures_;
  std::size_t page_ = 0;
  bool closing_ = false;
  bool turning_ = false;
};

}  // namespace vyx
