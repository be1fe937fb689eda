#pragma once

#include <optional>
#include <vector>

#include "base/Geometry.h"
#include "base/Object.h"

namespace vyx {

class ContainerButton;
class TileSheet;

/// The draw caches of the quiz options on screen, side by side in one texture that lasts while any option of that size
/// lives. What the options ask for within a frame is pictured together just before that frame is drawn, so a new
/// question pictures its four options in one pass and allocates no texture.
class QuizOptionSheet : public Object {
public:
  /// The sheet of options of that size, shared while one of them holds it.
  static Ref<QuizOptionSheet> forSize(Point size);

  explicit QuizOptionSheet(Point size);

  Point tileSize() const { return size_; }
  /// A slot for one button, or none when the sheet is full.
  std::optional<int> acquire(ContainerButton& button);
  void release(int slot);
  /// The button's picture is taken again, as it looks just before the next frame is drawn.
  void ask(int slot);

protected:
  void onDispose() override;

private:
  struct Holder {
    int slot = 0;
    Weak<ContainerButton> button;
    bool asked = false;
  };

  void drawAsked();

  Point size_;
  Ref<TileSheet> sheet_;
  std::vector<Holder> holders_;
  bool anyAsked_ = false;
};

}  // namespace vyx
