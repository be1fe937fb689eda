#pragma once

#include <array>
#include <vector>

#include "layout/SpriteExtractor.h"
#include "platform/controls/scroll/ScrollContainer.h"
#include "platform/controls/text/TextInput.h"
#include "protocol/records/QuestRecords.h"
#include "sorv/display/ContainerButton.h"
#include "ui/LayoutDialog.h"

namespace vyx {

class JugglerEx;

/// Finds a party to join: by the number of its room or the id of a player in it, or among the recruiting parties of
/// players met lately, of friends and of guild members. A found party is confirmed, joined, and, once the server has
/// placed the player in it, opened in the rooms.
class EnterRoomNumberDialog : public LayoutDialog {
public:
  static constexpr int TAB_ENCOUNTERED = 0;
  static constexpr int TAB_FRIEND = 1;
  static constexpr int TAB_GUILDMEMBER = 2;
  static constexpr int TABS = 3;
  static constexpr int LAST_CHECK = 10;
  using CountCallback = Callback<void(std::int32_t count)>;

  /// `callback` gets the number of recruiting parties each time the lists arrive.
  static Ref<EnterRoomNumberDialog> show(CountCallback callback);
  explicit EnterRoomNumberDialog(CountCallback callback);

  int currentTab() const { return currentTab_; }
  const std::array<RecordList<MatchingRoomInfo>, TABS>& lists() const { return lists_; }

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void bindLayout(const BuiltLayout& layout) override;
  void addedToContainer() override;

private:
  void keepLists(const Value& answer);
  std::int32_t recruitingCount() const;
  void showTab(int tab);
  void updateBadges();
  void joinByNumber();
  void confirm(const Ref<MatchingRoomInfo>& room);
  void onJoin(const std::array<std::int32_t, 2>& pair);
  void checkRoomEntry(int count, std::int32_t storyGroup, std::int32_t zone);
  void failed(const std::string& key);
  void refresh();
  void hideAndClose();

  const CountCallback callback_;
  std::array<RecordList<MatchingRoomInfo>, TABS> lists_;
  std::array<Ref<ContainerButton>, TABS> tabs_;
  int currentTab_ = TAB_ENCOUNTERED;
  Ref<TextInput> number_;
  Ref<ContainerButton> joinButton_;
  Ref<ScrollContainer> list_;
  Ref<SpriteExtractor> rows_;
};

}  // namespace vyx
