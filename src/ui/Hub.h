#pragma once

#include <string>
#include <vector>

#include "base/Seam.h"
#include "base/TaskQueue.h"
#include "platform/display/DisplayObject.h"
#include "protocol/Value.h"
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

  /// Which parts of the menu a screen shows, as bits. Bit 1 is tested by no part, so 1 hides them all.
  enum VisibleFlags {
    VISIBLE_NONE = 1,
    VISIBLE_ON_CHAT = 2,
    VISIBLE_ON_PRESENT = 4,
    VISIBLE_ON_MISSIONBANNER = 8,
    VISIBLE_ON_UPPER_SPRITE = 16,
    VISIBLE_ON_LOWER_SPRITE = 32,
    VISIBLE_ON_UPPER_UI_ALL = 30,
    VISIBLE_ON_ALL = 62,
    VISIBLE_ON_WITHOUT_MISSIONBANNER = 54,
    VISIBLE_ON_FRIEND_GUILD = 50,
  };

  /// Receives element 1 of the notice talk's answer.
  using ResponseCallback = Callback<void(const Value&)>;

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

  /// Lays the menu over the current screen with those parts shown.
  virtual void show(int /*visibleFlags*/) {}
  virtual void setVisibleState(int /*visibleFlags*/) {}
  virtual void showMenuBalloon(ButtonId /*id*/) {}
  virtual void hideMenuBalloon(ButtonId /*id*/) {}

  /// Locks the menu's buttons that the tutorial progress does not yet allow.
  virtual void setDisableButtonsForTutorial(int /*option*/ = 0) {}
  /// Points the tutorial callout at `target`, with the primal mission's callout text of that step. A side is "top",
  /// "bottom", "left" or "right"; empty allows any.
  virtual void showGuideCallout(const Ref<DisplayObject>& /*target*/, int /*calloutProgress*/,
                                const std::string& /*side*/ = {}) {}
  /// The same at a button of the lower bar.
  virtual void showGuideCalloutAtId(ButtonId /*id*/, int /*calloutProgress*/, const std::string& /*side*/ = {}) {}
  /// Moves the callout that is up, without pushing it again.
  virtual void updateGuideCallout(const Ref<DisplayObject>& /*target*/, int /*calloutProgress*/,
                                  const std::string& /*side*/ = {}) {}
  /// Pops the callout, which has to be the top scene.
  virtual void finishGuideCallout() {}
  /// The primal mission's guide from that page; the callback runs once it has closed, or at once without a guide.
  virtual void showGuideDialog(int /*guideProgress*/, const Action& callback = {}) { callback(); }
  /// When the notice flag is set, asks for its notice and shows its talk and guide.
  virtual void showNoticeDialog(int /*flag*/, int /*guideProgress*/, const Action& callback = {}) { callback(); }
  /// When the notice flag is set, plays its talk. The talk scene is still on the stack when `callback` runs.
  virtual void processShowNoticeTalk(int /*flag*/, int /*talkId*/, const Action& callback = {},
                                     const ResponseCallback& /*responseCallback*/ = {}) {
    callback();
  }
  /// Plays the mission-clear sequence when the primal mission has been cleared, then calls back.
  virtual void showClearMissionSkit(const Action& callback = {}) { callback(); }
  /// Plays the talk that came with the primal mission.
  virtual void showTutorialTalk(const Action& finishedCallback) { finishedCallback(); }

protected:
  /// The talk that came with the primal mission, or null.
  Ref<TalkDef> tutorialTalkDef;

private:
  std::int32_t currentState_ = STATE_DEBUG;
  std::vector<std::int32_t> stateStack_;
};

}  // namespace vyx
