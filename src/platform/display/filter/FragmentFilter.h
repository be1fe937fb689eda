#pragma once

#include "platform/display/element/Element.h"
#include "platform/display/texture/RenderTexture.h"

namespace vyx {

class DisplayObject;
class Painter;

/// Changes the picture of an object and all that is inside it. Lengths are points of the stage.
class FragmentFilter : public Element {
public:
  /// A blur is spent this many deviations away.
  static constexpr double BLUR_REACH = 3;

  /// Draws the object, in the painter's present state, through the filter.
  void render(Painter& painter, DisplayObject& object);

protected:
  /// How far the result reaches beyond the object.
  virtual double padding() const { return 0; }
  /// Draws the result over `area` of the painter's present space, which is in pixels.
  virtual void drawResult(Painter& painter, const Ref<RenderTexture>& picture, const Rect& area) = 0;

  /// A scratch copy of the picture under a bell curve with those deviations.
  static Ref<RenderTexture> blurred(Painter& painter, Ref<RenderTexture> picture, Point deviation);
  /// For setters.
  template <class T>
  void change(T& field, T value) {
    field = value;
    onChanged();
  }

private:
  static void onChanged();
};

}  // namespace vyx
