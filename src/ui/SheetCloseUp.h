#pragma once

#include <vector>

#include "base/Ref.h"

namespace vyx {

class DisplayObject;

/// A part of a dialog's sheet that comes and goes. Hidden, it leaves no gap: what stands below it moves up into its
/// room, the sheet's plate "mat" ends that much sooner, and the sheet, which stands on the pivot at its middle, stays
/// centred. The places are taken as it is made, while everything stands where the layout put it, so that the part can
/// be hidden and shown again any number of times.
class SheetCloseUp {
public:
  /// Stands for none yet: hiding or showing it throws.
  SheetCloseUp() = default;
  /// `part` hides and shows together. Its room reaches from the top of the first of it to the top of the first of
  /// `below`, which is all that moves; without such room nothing moves.
  SheetCloseUp(Ref<DisplayObject> sheet, std::vector<Ref<DisplayObject>> part, std::vector<Ref<DisplayObject>> below);

  void setShown(bool shown);

private:
  struct Place {
    Ref<DisplayObject> object;
    double y = 0;
  };

  Ref<DisplayObject> sheet_;
  Ref<DisplayObject> mat_;
  std::vector<Ref<DisplayObject>> part_;
  std::vector<Place> below_;
  double height_ = 0;
  double pivotY_ = 0;
  double room_ = 0;
};

}  // namespace vyx
