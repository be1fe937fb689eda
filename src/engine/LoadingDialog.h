#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/animation/DelayedCall.h"

namespace vyx {

class ColorTextField;
class MovieClip;
class Quad;

/// The run's one loading overlay: an indicator in the corner and, on request, a panel of rotating tips. It is modal.
class LoadingDialog : public Sprite {
public:
  /// The font that the message dialog registers.
  static constexpr std::string_view DIALOG_FONT_NAME = "dialog_font";

  static void create();
  /// Asking for tips adds them to a plain overlay; not asking takes none away.
  static void show(bool tips = false);
  static void hide();
  static bool isShown();
  static bool isTipsShown();

  LoadingDialog();

private:
  void addIndicator();
  void addTips();
  void chooseFirstTip();
  void showNextTip();

  Ref<MovieClip> indicator_;
  Ref<Sprite> tips_ = make<Sprite>();
  Ref<ColorTextField> tipsText_;
  /// There while the overlay shows tips, or is about to.
  Ref<DelayedCall> nextTip_;
  int tipsIndex_ = 0;
};

}  // namespace vyx
