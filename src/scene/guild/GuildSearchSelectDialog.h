#pragma once

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"
#include "protocol/records/SocialRecords.h"

namespace vyx {

/// The choice between the recommended guilds and a search by name. It stays under whatever it opens.
class GuildSearchSelectDialog : public BaseScene {
public:
  using ListCallback = Callback<void(int mode, const RecordList<GuildData>&)>;

  static Ref<GuildSearchSelectDialog> show(Action recommandCallback, ListCallback searchCallback);
  GuildSearchSelectDialog(Action recommandCallback, ListCallback searchCallback);

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void addedToContainer() override;

private:
  void bindLayout(const Ref<BuiltLayout>& layout);

  Action recommend_;
  ListCallback search_;
};

}  // namespace vyx
