#pragma once

#include <array>

#include "platform/controls/text/TextInput.h"
#include "scene/opening/OpeningPhase.h"

namespace vyx {

/// Asks who the player is. When it is done it stays on the stack, hidden.
class InputGenderAndPlayerNamePhase : public OpeningPhase {
public:
  static void show(Action callback);

  explicit InputGenderAndPlayerNamePhase(Action callback);

protected:
  void bindLayout(const BuiltLayout& layout) override;
  std::string confirmation() const override;
  Ref<Packet> request() const override;
  void onAnswer(const Value& answer) override;

private:
  static constexpr int NONE = -1;

  void chooseGender(int gender);
  void onNameChanged();
  bool isNameValid() const;
  void updateOkButton();

  int selectGender_ = NONE;
  std::array<Ref<DisplayObject>, 2> genders_;
  Ref<TextInput> nameInput_;
  Ref<DisplayObject> caution_;
};

}  // namespace vyx
