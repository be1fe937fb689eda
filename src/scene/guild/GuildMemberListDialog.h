/*
 * Declares a dialog scene tied to one board slot for its whole life: the profiles and the slot
 * index come in through the constructor, loading fills the list from them, and a confirmed row
 * passes its profile and that index on to GuildScene.
 */
#pragma once

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"
#include "layout/SpriteExtractor.h"
#include "platform/controls/list/List.h"
#include "protocol/records/PlayerRecords.h"

namespace vyx {

class GuildScene;

/// The members who wait for a slot of the guild board, offered to the leader for the tapped slot.
class GuildMemberListDialog : public BaseScene {
public:
  static constexpr int LIST_MODE_QUEUING = 0;
  static constexpr std::string_view EVENT_ADD_BOARD = "add_board";

  static Ref<GuildMemberListDialog> showQueuingGuildMember(GuildScene& scene,
                                                           const RecordList<UserProfileData>& profiles, int slotIndex,
                                                           Action cancelCallback = {});

  GuildMemberListDialog(GuildScene& scene, const RecordList<UserProfileData>& profiles, int slotIndex,
                        Action cancelCallback);

  void processItemEventHandler(const std::string& type, const Ref<UserProfileData>& profile);
  // Gives 0 before the layout is bound as well as while the list is hidden.
  int rowCount() const;

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void addedToContainer() override;

private:
  void bindLayout(const Ref<BuiltLayout>& layout);
  void fillList();
  void close();

  GuildScene& scene_;
  RecordList<UserProfileData> profiles_;
  int slotIndex_;
  Action cancalCallback_;
  // Loads the row layout and the icons; it must finish before the inherited queue starts to build
  // the dialog itself.
  Ref<TaskQueue> rows_ = make<TaskQueue>();
  Ref<SpriteExtractor> row_;
  Ref<List> list_;
};

}  // namespace vyx
