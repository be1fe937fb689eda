#pragma once

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"
#include "net/WebSocketRequestor.h"
#include "protocol/Packet.h"
#include "protocol/records/SocialRecords.h"
#include "scene/guild/GuildBoardUI.h"
#include "sorv/text/ColorTextField.h"
#include "ui/social/LeaderIconAtlas.h"

namespace vyx {

class GuildListDialog;

/// The guild hall. Without a guild: the recommended guilds, and the ways to found or find one. In a guild: its board, a
/// panel for the tapped slot, and the way out; the leader also places waiting members and kicks. While it exists it
/// listens to the guild's channel for the board's changes, joins and removals.
class GuildScene : public BaseScene {
public:
  static constexpr std::string_view MESSENGER_ENDPOINT = "ws/guild";
  static constexpr int LIST_MODE_RECOMMEND = 0;

  GuildScene();

  Ref<Texture> getIcon(std::string_view name) const { return icons_->getIcon(name); }
  Ref<Texture> getIconOf(std::int32_t bookId) const { return icons_->getIconOf(bookId); }
  void loadBookIcons(const Ref<TaskQueue>& queue);
  void loadGuildLeaderBookIcon(const Ref<TaskQueue>& queue, const RecordList<GuildData>& guilds);

  void changeGuildMemberInfo(const Ref<UserProfileData>& profile, int slotIndex, bool visible = true);
  void visibleGuildMemberInfo(bool flag);
  void joinGuild(std::int32_t guildId, const Value& keyword = nullptr);
  void dropaoutGuild();
  void setMemberToGuildboard(const Ref<UserProfileData>& profile, int slotIndex);
  void showRecommendList(const RecordList<GuildData>& list = {}, const Ref<TaskQueue>& target = {});
  void prepareGuildListDialog(int mode, const RecordList<GuildData>& list, const Ref<TaskQueue>& target = {});

  bool connect();
  void close();

  /// The push channel's packets, as they arrive.
  void onPacketReceived(const Ref<Packet>& packet);

  const Ref<GuildBoardUI>& board() const { return guildBoard_; }
  const Ref<UserProfileData>& selectedMember() const { return selectedUserProfileData_; }

  bool isAffiliation = false;
  RecordList<UserProfileData> boardUserProfileList;
  Ref<GuildListDialog> guildListDialog;

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void addedToContainer() override;
  void transitionOpenFinished() override;
  void onDispose() override;

private:
  void readModel();
  void onOwnGuild(const Value& answer);
  void leaveFor(std::int32_t code);
  void createRecommendList(std::int32_t page, Callback<void(const RecordList<GuildData>&)> callback);
  void setupLayout();
  void bindLayout(const Ref<BuiltLayout>& layout);
  void init();
  void reflash();
  void reloadGuildBoard();
  void kickGuildMember();
  void setText(std::string_view name, const std::string& text);
  static void reenter();

  bool isGuildLeader_ = false;
  Ref<UserProfileData> selectedUserProfileData_;
  RecordList<GuildData> recommendList_;
  Ref<LeaderIconAtlas> icons_ = make<LeaderIconAtlas>();
  Ref<WebSocketRequestor> webSocketRequestor_;
  Ref<GuildBoardUI> guildBoard_;
  ProgressCallback onProgress_;

  Ref<Sprite> info_;
  Ref<Image> friendIcon_;
  Ref<Image> classIcon_;
  Ref<DisplayObject> kick_;
  Ref<DisplayObject> scale_;
  Ref<DisplayObject> create_;
  Ref<DisplayObject> search_;
  Ref<DisplayObject> dropout_;
  StringMap<Ref<ColorTextField>> infoTexts_;
};

}  // namespace vyx
