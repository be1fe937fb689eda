#pragma once

#include "platform/display/Image.h"
#include "protocol/WireList.h"

namespace vyx {

class QuestUILayer;

/// The status-effect icon of a party panel or an enemy: the newest effect first, then the older ones backwards, one
/// every two seconds of game time, starting again from the newest.
class StatusIconCycle {
public:
  static constexpr std::int32_t PERIOD = 2000;

  explicit StatusIconCycle(Ref<Image> image) : image(std::move(image)) {}

  /// Shows the newest of `types` (distinct, oldest first) and starts the cycle when there are several.
  void refresh(IntList types, const QuestUILayer& layer);
  /// One frame of `elapsed` game milliseconds.
  void step(std::int32_t elapsed, const QuestUILayer& layer);

  bool isCycling() const { return timer >= 0; }
  const Ref<Image>& getImage() const { return image; }

private:
  /// The type at the cursor, whose cursor then moves one back.
  std::int32_t takeType();

  Ref<Image> image;
  IntList types;
  std::int32_t cursor = -1;
  std::int32_t timer = -1;
};

}  // namespace vyx
