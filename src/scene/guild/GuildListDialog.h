#pragma once

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"
#include "layout/SpriteExtractor.h"
#include "platform/controls/list/List.h"
#include "protocol/records/SocialRecords.h"

namespace vyx {

class GuildScene;

/// The recommended guilds, or those that a search found; either row asks to join its guild.
class GuildListDialog : public BaseScene {
public:
  static constexpr int LIST_MODE_RECOMMEND = 0;
  static constexpr int LIST_MODE_SEARCH = 1;
  static constexpr std::string_view EVENT_JOIN_GUILD = "join_guild";
  /// What a found guild's row reports.
  static constexpr std::string_view EVENT_STATUS_INFO = "status_info";

  /// Starts building at once; `completeCallback` once it is built, so that a push shows it without loading.
  static Ref<GuildListDialog> createGuildList(GuildScene& scene, const RecordList<GuildData>& list, int mode,
                                              Action completeCallback = {}, Action cancelCallback = {});

  GuildListDialog(GuildScene& scene, const RecordList<GuildData>& list, int mode, Action completeCallback,
                  Action cancelCallback);

  void processItemEventHandler(const std::string& type, const Ref<GuildData>& guild);
  int rowCount() const;

protected:
  void setupProgress(const ProgressCallback& onProgress) override;

private:
  void build();
  void bindLayout(const Ref<BuiltLayout>& layout);
  void fillList();
  void close();

  GuildScene& scene_;
  RecordList<GuildData> list_;
  int mode_;
  Action complete_;
  Action cancel_;
  Ref<TaskQueue> building_ = make<TaskQueue>();
  Ref<SpriteExtractor> row_;
  Ref<List> listControl_;
  bool built_ = false;
};

}  // namespace vyx
