#pragma once

#include <array>

#include "engine/BaseScene.h"
#include "protocol/records/ItemRecords.h"

namespace vyx {

class MissionRewardItemUI;
class Touch;

/// The rewards of a mission, up to three, until the next touch.
class MissionConfirmRewardDialog : public BaseScene {
public:
  static constexpr int SLOTS = 3;

  static void show(const RecordList<ItemParam>& rewards);

  explicit MissionConfirmRewardDialog(RecordList<ItemParam> rewards);

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void addedToContainer() override;
  void onDispose() override;

private:
  void onTouch(const Touch& touch);

  RecordList<ItemParam> rewards_;
  std::array<Ref<MissionRewardItemUI>, SLOTS> slots_;
  bool closing_ = false;
};

}  // namespace vyx
