#pragma once

#include <array>

#include "data/player/LoginPresentDefWrapper.h"
#include "engine/BaseScene.h"

namespace vyx {

class ContainerButton;
class TypingTextField;
class DailyBonusRewardItemUI;
struct BuiltLayout;

/// The login bonus: seven days of gifts, those before today dimmed, today's stamped, and a greeting typed out.
class DailyBonusDialog : public BaseScene {
public:
  static constexpr int LENGTH = 7;
  static constexpr double TYPING_SPEED = 36;
  static constexpr double TYPING_DELAY = 0.5;
  /// The touch lock that the home screen takes while a bonus can be had.
  static constexpr std::string_view LOCK_KEY = "DailyBonus";

  /// `callback` runs once, after the dialog has popped.
  static Ref<DailyBonusDialog> show(const Ref<LoginPresentDef>& calendar, std::int32_t todayIndex, bool sentMail,
                                    Action callback);

  DailyBonusDialog(const Ref<LoginPresentDef>& calendar, std::int32_t todayIndex, bool sentMail, Action callback);

  /// Whether the day's gifts went to the present box; the dialog looks the same either way.
  bool sentMail() const { return sentMail_; }

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void transitionOpenFinished() override;
  void onDispose() override;

private:
  void onBuilt(const Ref<BuiltLayout>& layout);
  void stamp();
  void close();

  LoginPresentDefWrapper calendar_;
  std::int32_t todayIndex_;
  bool sentMail_;
  Action callback_;
  std::array<Ref<DailyBonusRewardItemUI>, LENGTH> days_;
  Ref<DisplayObject> quad_;
  Ref<Sprite> base_;
  Ref<TypingTextField> message_;
  bool closing_ = false;
};

}  // namespace vyx
