#pragma once

#include "platform/controls/text/TextEditor.h"

namespace vyx {

/// The editor of the game's text inputs. Every conversion between points and pixels uses one factor, measured
/// vertically, which is the direction in which the canvas is fitted to the screen.
class CustomTextEditor : public TextEditor {
protected:
  double pixelsPerPoint() const override;
  Rect fieldViewPort() const override;
};

}  // namespace vyx
