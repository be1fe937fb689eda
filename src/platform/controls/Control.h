#pragma once

#include <limits>
#include <optional>
#include <typeindex>

#include "platform/controls/layout/AnchorLayoutData.h"
#include "platform/display/Sprite.h"

namespace vyx {

/// The base of the control kit. A control has a size of its own, given or else measured, and setting it scales nothing.
/// Changes only mark it; it brings itself up to date once before the frame is drawn, or at once in `validate`.
class Control : public Sprite {
public:
  VYX_PROPERTIES;

  /// After the first validation.
  static constexpr std::string_view CREATION_COMPLETE = "creationComplete";

  /// The default look of every `T` that is initialised from now on. It leaves alone what the control's owner has set.
  template <class T>
  static void setStyleProvider(Callback<void(T&)> style) {
    addStyleProvider(typeid(T), bindStatic([style](Control& control) { style(static_cast<T&>(control)); }));
  }

  Control();

  void invalidate();
  /// Also off the stage.
  virtual void validate();
  bool isInvalid() const { return invalid_; }
  /// True from the time that it is first added to the stage or validated.
  bool isInitialized() const { return initialized_; }
  bool isCreated() const { return created_; }

  bool isEnabled() const { return enabled_; }
  virtual void setIsEnabled(bool value);

  /// Unscaled: the given size, or else the one measured by the last validation.
  double actualWidth() const { return actualSize_.x; }
  double actualHeight() const { return actualSize_.y; }
  Point actualSize() const { return actualSize_; }
  std::optional<double> explicitWidth() const { return explicitWidth_; }
  std::optional<double> explicitHeight() const { return explicitHeight_; }
  /// What is not a number goes back to measuring.
  void setWidth(double value) override;
  void setHeight(double value) override;
  void setSize(double width, double height);
  /// The limits of the measured size.
  double maxWidth() const { return maxSize_.x; }
  double maxHeight() const { return maxSize_.y; }
  void setMaxWidth(double value) { change(maxSize_.x, value); }
  void setMaxHeight(double value) { change(maxSize_.y, value); }

  /// Its place in a parent that has an `AnchorLayout`.
  const Ref<AnchorLayoutData>& layoutData() const { return layoutData_; }
  void setLayoutData(const Ref<AnchorLayoutData>& data);

  void render(Painter& painter) override;
  Rect getBounds(const DisplayObject* space) const override;

protected:
  /// Once, before the first `draw`.
  virtual void initialize() {}
  /// Measures the control and lays its parts out.
  virtual void draw() {}
  /// The class whose style provider applies; none by default.
  virtual std::type_index styleKind() const { return typeid(Control); }
  /// A child that is a control has another size.
  virtual void onChildResized() {}

  /// For `draw`: the size that the content asks for. A change of the actual size dispatches `Event::RESIZE`.
  void setMeasuredSize(Point size);
  bool isValidating() const { return validating_; }
  Rect ownArea() const { return {0, 0, actualSize_.x, actualSize_.y}; }

  template <class T>
  void change(T& field, const T& value) {
    if (std::exchange(field, value) != value) invalidate();
  }

private:
  static void addStyleProvider(std::type_index kind, Callback<void(Control&)> style);
  static void validateWaiting();

  void initializeOnce();
  void setExplicit(std::optional<double>& side, double value, double scale);
  void refreshActualSize();
  void tellParent() const;

  static constexpr double UNLIMITED = std::numeric_limits<double>::infinity();

  std::optional<double> explicitWidth_;
  std::optional<double> explicitHeight_;
  Point measuredSize_;
  Point actualSize_;
  Point maxSize_{UNLIMITED, UNLIMITED};
  Ref<AnchorLayoutData> layoutData_;
  bool enabled_ = true;
  bool initialized_ = false;
  bool created_ = false;
  bool invalid_ = true;
  bool validating_ = false;
  bool waiting_ = false;
};

}  // namespace vyx
