#pragma once

#include <array>
#include <optional>
#include <vector>

#include "scene/quest/Phase.h"
#include "scene/quest/result/ResultInfo.h"

namespace vyx {
namespace result {
class PanelBase;
}  // namespace result
using result::PanelBase;

class ArchiveGetSkitUI;
class BaseScene;
class ChainBattleDialog;
class CheckPanel;
class ConfirmationPanel;
class DialogBase;
class Image;
class Quad;
class RankupUI;
class ResultPlayerUI;
class ResultRoomWatch;
class ResultTouchField;
class ScrollContainer;
struct UserProfileData;

/// The screen after a battle: the party's panels, and a column of pages that show one panel after another what the
/// battle gave, ending with the chain-battle vote or the check that the party stays together.
class ResultPhase : public Phase {
public:
  static constexpr std::string_view LAYOUT_NAME = "ResultLayout";
  static constexpr std::string_view RANKUP_LAYOUT_NAME = "RankupLayout";
  /// Built only for a result that wins books.
  static constexpr std::string_view ARCHIVE_GET_SKIT_LAYOUT_NAME = "_ArchiveGetSkit";
  static constexpr int NUM_PAGES = 6;
  static constexpr int NUM_PLAYERS = 4;
  static constexpr double PAGE_GAP = 10;
  static constexpr double SCROLL_TIME = 0.5;
  static constexpr std::int32_t VICTORY_MUSIC = 7;
  /// The scroll offset of the last page in a zone for one player, and in any other.
  static constexpr double SOLO_LAST_PAGE_OFFSET = 600;
  static constexpr double LAST_PAGE_OFFSET = 270;

  struct Page {
    Ref<Sprite> sprite;
    std::vector<Ref<PanelBase>> panels;
    double scrollOffset = 0;
  };

  explicit ResultPhase(QuestSceneControl& control);

  void setupForTask(const Ref<TaskQueue>& queue) override;
  void start(const QuestSceneControl::PhaseArgs& args) override;
  void onFocusGainedFinish() override;

  /// Of jobs 0 to 3; none for any other.
  static std::optional<std::string_view> getJobLabel(std::int32_t job);
  static std::uint32_t getJobOutlineColor(std::int32_t job);

  // For the panels and dialogs.
  void nextPanel();
  void showRankupUI(std::int32_t beforeRank, const IntList& newZoneList, const WireList<IntList>& newStoriesList,
                    const RecordList<ItemParam>& rankupItems, Action callback);
  void showArchiveGetSkit(Action callback);
  void showQuizScoreDetails();
  void showChainBattleDialog(std::int32_t type);
  bool isShownDialog() const;
  void onLeave();
  void finishResultWithQuestLeave();
  void checkReenterQuest(const Action& callback);
  void prepareNextScene();
  void showUserProfileDialog(std::int32_t encodedUid);
  /// Where stamps played during the result appear; null for a player who has no panel.
  Ref<DisplayObject> getPlayerUI(std::int32_t playerIndex) const;
  QuestSceneControl& getControl() const { return *control; }
  /// The panel of that player; null for one who has none.
  Ref<ResultPlayerUI> getPlayerPanel(std::int32_t playerIndex) const;
  const std::vector<Page>& getPages() const { return pages; }
  std::int32_t getPageIndex() const { return pageIndex; }
  bool isFreeScroll() const { return freeScroll; }
  /// Loaded and laid out, and being revealed.
  bool isRevealed() const { return revealed; }
  /// The last page's vote or check; null while it is not built, and the one that the result does not use.
  ConfirmationPanel* confirmationPanel() const;
  CheckPanel* checkPanel() const;

  Ref<ResultInfo> resultData;
  bool chosenAllPlayers = false;
  bool disposed = false;

protected:
  void onDispose() override;

private:
  void onLayout(const Ref<BuiltLayout>& layout);
  void buildPages();
  template <class T>
  Ref<T> makePanel(const Ref<Sprite>& page, const char* element);
  void dropPanels();
  template <class T>
  void dropFirst();
  void setupPanels();
  void onArchiveGetSkitLayout(const Ref<BuiltLayout>& layout);
  void onLoaded();
  void layOutPages();
  void revealResult();
  void registerVotePackets();
  void onChooseChainBattle(const Ref<Packet>& packet);
  void onMoveMatching(const Ref<Packet>& packet);
  void onLeaveResult(const Ref<Packet>& packet);

  Ref<ResultTouchField> touchableField;
  Ref<Quad> touchableQuad;
  Ref<ScrollContainer> scrollContainer;
  Ref<Image> bg;
  Ref<Quad> fill;
  Ref<DisplayObject> chatButton;
  std::vector<Page> pages;
  std::int32_t pageIndex = 0;
  std::int32_t panelIndex = 0;
  bool freeScroll = false;
  bool revealed = false;
  std::array<Ref<ResultPlayerUI>, NUM_PLAYERS> playerPanels;
  Ref<DialogBase> quizScoreDetails;
  Ref<ChainBattleDialog> chainBattleDialog;
  Ref<BuiltLayout> rankupLayout;
  Ref<RankupUI> rankupUI;
  Ref<ResultRoomWatch> roomWatch;
  Ref<Sprite> archiveGetSkitSprite;
  Ref<ArchiveGetSkitUI> archiveGetSkit;
  Ref<TaskQueue> loadQueue;
  Ref<BaseScene> profileDialog;
  Ref<UserProfileData> myUserProfileData;
  bool leaving = false;
};

}  // namespace vyx
