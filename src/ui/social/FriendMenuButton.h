#pragma once

#include "platform/display/DisplayObject.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {

/// A menu button, with a badge that counts what waits behind it when it has one.
class FriendMenuButton : public Object {
public:
  explicit FriendMenuButton(bool isNotice = false, int num = 0) : isNotice_(isNotice), num_(num) {}

  /// Binds the button; a badge is its descendant "notice", with the count in "num_text".
  void setup(const Ref<DisplayObject>& target);
  /// Each call adds one more.
  void setButtonCallback(const Action& callback);
  /// A count above 0 shows the badge with it; 0 or less hides it.
  void refresh(int num);
  void setVisible(bool visible);
  int count() const { return num_; }

  Ref<DisplayObject> button;

private:
  bool isNotice_;
  int num_;
  Ref<DisplayObject> notice_;
  Ref<ColorTextField> numText_;
};

}  // namespace vyx
