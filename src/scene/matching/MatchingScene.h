#pragma once

#include <optional>
#include <vector>

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"
#include "net/WebSocketRequestor.h"
#include "platform/display/Image.h"
#include "scene/matching/MatchingAreaData.h"
#include "scene/matching/PanelBase.h"
#include "scene/matching/PingWatch.h"

namespace vyx {

/// The screen between the world map and a quest, for one zone or one story group: its room lists, the making of a
/// room and the party room, each a page built when it is first needed. It keeps the push channel of the rooms open
/// while the party room is shown, watches how fast the player's requests come back while in a room, and starts the
/// quest once the server says so.
class MatchingScene : public BaseScene {
public:
  using Answer = Callback<void(const Value&)>;
  /// The key under which the pages show the loading overlay while they wait.
  static constexpr const char* LOADING_KEY = "MatchingScene";

  /// Replaces every scene with the rooms of a story group or a zone; with `info`, that room at once.
  static void enter(bool isStory, std::int32_t areaId, const Ref<MatchingRoomInfo>& info, const Action& callback,
                    int transition = 1);

  MatchingScene(bool isStory, std::int32_t areaId, Ref<MatchingRoomInfo> info, Action callback);

  const Ref<MatchingAreaData> areaData;

  /// The first page of that class.
  template <class T>
  T* panel() const {
    for (const auto& page : panelList_) {
      if (auto* found = dynamic_cast<T*>(page.get())) return found;
    }
    return nullptr;
  }
  /// From the page `current` (none at the first move) to `next`, whose set-up gets `args`.
  void movePanel(PanelBase* current, PanelBase* next, const std::optional<PanelArgs>& args = std::nullopt);
  /// The page of the area's room list.
  PanelBase* listPanel() const;
  PanelBase* displayPanel() const { return displayPanel_; }

  void exit();
  void moveToTitle();
  void addToPageContainer(const Ref<DisplayObject>& sprite);
  Ref<Sprite> getDisplaySprite() const { return displaySprite; }

  void openWebSocket();
  void closeWebSocket();
  void checkWebSocket(int second);

  void initPing();
  /// One step of the watch over slow pings.
  void ping();
  /// Leaves the room; `onStay` runs when the server keeps the player in it.
  void leaveFromMatchingRoom(const Action& onStay = {});
  void sendLeaveRoomRequest(const Answer& callback);
  /// Only the first call acts.
  void startQuest(const Ref<QuestMatchingResult>& result);
  void showUserProfile(const Ref<UserProfileData>& profile);

  bool isStarted() const { return started_; }
  const PingWatch& pingWatch() const { return pingWatch_; }
  bool isSocketOpened() const { return socketOpened_; }

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void transitionOpenFinished() override;
  void onFocusGainedFinish() override;
  void onDispose() override;

private:
  void bindLayout(const Ref<BuiltLayout>& layout);
  void loadArea();
  void init();
  void setup();
  void start();
  void showPanel(PanelBase* last, PanelBase* next, bool justLoaded);
  void onPacketReceived(const Ref<Packet>& packet);
  void onDelayedPing(PingWatch::Verdict verdict);

  const Ref<MatchingRoomInfo> info_;
  const Action callback_;
  const Ref<WebSocketRequestor> webSocketRequestor_ = make<WebSocketRequestor>("ws/match");
  bool socketOpened_ = false;
  bool webSocketConnectionFailed_ = false;
  Ref<Image> backgroundImage_;
  Ref<Image> areaNameImage_;
  Ref<DisplayObject> rankingButton_;
  Ref<Sprite> pageContainer_;
  std::vector<Ref<PanelBase>> panelList_;
  PanelBase* currentPanel_ = nullptr;
  PanelBase* displayPanel_ = nullptr;
  bool started_ = false;
  PingWatch pingWatch_;
  /// While the scene stack holds it: a closed one goes at once, with its pictures, though the room stays.
  Weak<BaseScene> userProfileDialog_;
};

}  // namespace vyx
