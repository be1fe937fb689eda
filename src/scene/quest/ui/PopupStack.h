#pragma once

#include <vector>

#include "base/Object.h"
#include "platform/display/Sprite.h"
#include "platform/display/animation/Animatable.h"

namespace vyx {

/// Keeps the numbers of one widget that show at the same time from covering each other. A number lives longer than
/// the interval between two, and each is put on the same spot, so the newest would land on the one before it. The
/// newest stays where it was put; each older one is lifted, as far as needed, to clear the one that came after it.
/// Lifting moves a number's pivot, so that its own fade upwards goes on unchanged.
class PopupStack : public Object, public Animatable {
public:
  /// Room kept between two numbers, besides the small swing of a digit that is settling.
  static constexpr double GAP = 6;

  /// `number` begins to rise now; its digits may spring up to `reach` above where they stand.
  void add(const Ref<Sprite>& number, double reach);
  void clear();
  /// The numbers that still show, oldest first.
  std::size_t size() const { return shown_.size(); }

  void advanceTime(double seconds) override;

private:
  struct Shown {
    Weak<Sprite> number;
    /// The highest its digits may reach, in its own space: a number that is still springing claims that room.
    double reachTop;
  };
  void keepApart();

  std::vector<Shown> shown_;
};

}  // namespace vyx
