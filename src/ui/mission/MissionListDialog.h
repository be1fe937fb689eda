#pragma once

#include "engine/BaseScene.h"
#include "protocol/records/HubRecords.h"

namespace vyx {

class ContainerButton;
class List;
class SpriteExtractor;
class ToggleGroup;
struct BuiltLayout;

/// The player's missions, the primal one first, of which the player may make another the primal one.
class MissionListDialog : public BaseScene {
public:
  /// Gets 1 after a change was answered, else 0, once the dialog has popped.
  using CloseCallback = Callback<void(int)>;

  static Ref<MissionListDialog> show(const RecordList<MissionData>& missions, CloseCallback closeCallback);

  MissionListDialog(const RecordList<MissionData>& missions, CloseCallback closeCallback);

  /// The row last touched; null until then.
  const Ref<MissionData>& selectedMissionData() const { return selected_; }
  /// A row's mission button or mark was touched.
  void choose(const Ref<MissionData>& mission);
  /// Whether the mark of this mission's row is lit: the chosen one's, or the first row's until a row is chosen.
  bool isMarked(const MissionData* mission) const;

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void addedToContainer() override;

private:
  friend class MissionItemRenderer;

  void onBuilt(const Ref<BuiltLayout>& layout);
  void onClose();
  void hideAndReport(int result);

  RecordList<MissionData> rows_;
  CloseCallback closeCallback_;
  Ref<SpriteExtractor> rowTemplate_;
  Ref<ToggleGroup> marks_;
  Ref<List> list_;
  Ref<MissionData> selected_;
  bool closing_ = false;
};

}  // namespace vyx
