#pragma once

#include <string>
#include <vector>

#include "base/Seam.h"
#include "base/TaskQueue.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/ScriptRecords.h"

namespace vyx {

/// The resident menu as other screens see it. It keeps the scene state that the server is told of, and takes the extras
/// of every answer; what it shows is in the virtual functions.
class Hub : public Seam<Hub> {
public:
  // The first two are not sent. Each of the others is the id of its request.
  static constexpr std::int32_t STATE_OTHER = -1;
  static constexpr std::int32_t STATE_DEBUG = 0;
  static constexpr std::int32_t STATE_HOME = VyxServletConstants::GENERAL_ENTER_HOME;
  static constexpr std::int32_t STATE_QUEST = VyxServletConstants::GENERAL_ENTER_QUEST;
  static constexpr std::int32_t STATE_SHOP = VyxServletConstants::GENERAL_ENTER_SHOP;
  static constexpr std::int32_t STATE_FRIEND = VyxServletConstants::GENERAL_ENTER_FRIEND;
  static constexpr std::int32_t STATE_GUILD = VyxServletConstants::GENERAL_ENTER_GUILD;
  static constexpr std::int32_t STATE_OPENING = VyxServletConstants::GENERAL_ENTER_OPENING;

  enum ButtonId {
    BTN_HOME = 2,
    BTN_QUEST = 4,
    BTN_SHOP = 8,
    BTN_FRIEND = 16,
    BTN_GUILD = 32,
    BTN_PRESENT = 64,
    BTN_MISSION = 128,
    BTN_CHAT = 256,
    BTN_MENU = 1024,
  };

  /// Shows the loading overlay, which the caller's scene change takes away.
  void sendChangeState(std::int32_t id, const Action& callback);
  /// The same, keeping the current state for `popSendChangeState`.
  void pushSendChangeState(std::int32_t id, const Action& callback);
  /// Sends nothing when the kept state is the current one.
  void popSendChangeState(const Action& callback);
  std::int32_t currentState() const { return currentState_; }

  void setupExtraResponse();
  void setTutorialTalkDef(Ref<TalkDef> def) { tutorialTalkDef = std::move(def); }

  /// Builds the menu as tasks of the queue. A second call does nothing.
  virtual void createAndSetup(const Ref<TaskQueue>& /*queue*/) {}
  /// The figures, the badges and the mission banner.
  virtual void refresh() {}
  /// The figures only.
  virtual void updateUserInfo() {}
  virtual void updateRecommendMission() {}
  virtual void updateMenuBalloon(ButtonId /*id*/, const std::string& /*text*/) {}
  virtual void resetDisableButtonsForTutorial() {}

protected:
  /// The talk that came with the primal mission, or null.
  Ref<TalkDef> tutorialTalkDef;

private:
  std::int32_t currentState_ = STATE_DEBUG;
  std::vector<std::int32_t> stateStack_;
};

}  // namespace vyx
