#pragma once

#include "scene/matching/RecommendPanel.h"

namespace vyx {

/// The recruiting rooms of a zone, six at a time.
class ZonePanel : public RecommendPanel {
public:
  static constexpr int ROWS = 6;

  explicit ZonePanel(MatchingScene& scene) : RecommendPanel(scene, ROWS) {}
  void load(const Ref<TaskQueue>& queue) override;

protected:
  void getRoomList(const Done& callback) override;
};

}  // namespace vyx
