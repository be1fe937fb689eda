#pragma once

#include <optional>

#include "platform/display/DisplayObject.h"
#include "platform/display/animation/Tween.h"

namespace vyx {

/// How a button's face grows under a press and settles again, unless its layout has tweens for that.
class PressAnimation {
public:
  enum class Move { Press, Release };

  /// The face is the button itself or a part of it. Both must outlive this.
  PressAnimation(DisplayObject& button, DisplayObject& face) : button_(button), face_(face) {}

  /// The move that was started last, until `stop`.
  std::optional<Move> lastMove() const { return lastMove_; }
  bool isRunning() const { return running_; }

  /// Ends the former move and offers this one to the layout's tweens. False when they have taken it.
  bool prepare(Move move);
  void start(Move move, double scale, Point position);
  void stop();
  /// Stops, and puts the face back at once.
  void rest(Point position);

private:
  DisplayObject& button_;
  DisplayObject& face_;
  Ref<Tween> tween_;
  std::optional<Move> lastMove_;
  bool running_ = false;
};

}  // namespace vyx
