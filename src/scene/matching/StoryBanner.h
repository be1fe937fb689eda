#pragma once

#include <optional>

#include "base/TaskQueue.h"
#include "scene/matching/MatchingAreaData.h"
#include "sorv/display/ContainerButton.h"
#include "ui/UIBase.h"

namespace vyx {

/// One chapter of the story: its number and title over its picture, the mark of a chapter not played yet, and the
/// lock of one whose rank the player has not reached.
class StoryBanner : public UIBase {
public:
  using Chosen = Callback<void(int index)>;

  StoryBanner(int index, Ref<Sprite> sprite, Chosen callback);

  /// The picture loads as a task of `queue`.
  void setup(const Ref<TaskQueue>& queue, const std::optional<MatchingAreaData::StoryEntry>& param);
  bool isSelectable() const;
  /// Tells the page first, when chosen.
  void select(bool selected);
  void selectTween(bool selected);
  int index() const { return index_; }

protected:
  void onDispose() override;

private:
  const int index_;
  const Chosen callback_;
  const Ref<ContainerButton> button_;
};

}  // namespace vyx
