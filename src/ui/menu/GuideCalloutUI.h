#pragma once

#include "engine/BaseScene.h"
#include "platform/controls/popup/Callout.h"

namespace vyx {

class ColorTextField;
class Image;
class GuideCallout;

/// The tutorial's pointer: a balloon with an arrow beside one control of the screen, which bobs until the player
/// triggers that control. One permanent scene, laid over the screen and reused for every step.
class GuideCalloutUI : public BaseScene {
public:
  /// Tried in this order when no side is given.
  static constexpr std::array<std::string_view, 4> CALLOUT_POSITIONS = {"top", "bottom", "left", "right"};

  /// `root` is that of the callout's built layout.
  explicit GuideCalloutUI(const Ref<Sprite>& root);

  /// Pushes the scene and shows the balloon at the control.
  static void showForTutorial(const Ref<GuideCalloutUI>& scene, const Ref<DisplayObject>& control,
                              const std::string& side = {}, const std::string& text = {});

  /// Shows the balloon at the control, or moves it there. An empty text keeps the one shown last. Throws when the
  /// control is not on the stage.
  void show(const Ref<DisplayObject>& control, const std::string& side = {}, const std::string& text = {});
  /// Starts the bob of the current side and the fade-in.
  void tween();
  void close();

  bool isShowing() const { return showing_; }
  const Ref<DisplayObject>& control() const { return control_; }
  const std::string& side() const { return side_; }
  /// The body's background and text, for a look at how the text was fitted.
  const Ref<DisplayObject>& background() const { return background_; }
  const Ref<ColorTextField>& textField() const { return textField_; }
  const Ref<Image>& arrow() const { return arrow_; }
  /// The side of the control on which the balloon lies: the one asked for, or its opposite where that has no room.
  Callout::Side takenSide() const { return takenSide_; }

protected:
  void setupProgressForPermanent(const ProgressCallback& onProgress) override;
  void onDispose() override;

private:
  friend class GuideCallout;

  void fitText();
  /// Puts the arrow on the edge of the body that faces the control.
  void placeArrow();
  void armCloseTrigger();
  void onArmedTrigger(Event& event);

  Ref<Sprite> body_;
  Ref<DisplayObject> background_;
  Ref<ColorTextField> textField_;
  Ref<Image> arrow_;
  Ref<GuideCallout> callout_;
  double defaultWidth_ = 0;
  double textX_ = 0;
  Ref<DisplayObject> control_;
  std::string side_;
  Callout::Side takenSide_ = Callout::Side::Top;
  bool showing_ = false;
};

}  // namespace vyx
