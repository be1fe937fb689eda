#pragma once

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"
#include "platform/controls/text/TextInput.h"
#include "protocol/records/PlayerRecords.h"

namespace vyx {

class FriendScene;

/// Looks a player up by a part of the name (mode 1) or by the public id (any other mode).
class FriendSearchDialog : public BaseScene {
public:
  using ResultCallback = Callback<void(const RecordList<UserProfileData>&, int mode)>;

  static constexpr int NAME_LENGTH_MAX = 15;
  static constexpr int ID_LENGTH_MAX = 30;

  static Ref<FriendSearchDialog> show(FriendScene& parent, int mode, ResultCallback callback);

  FriendSearchDialog(FriendScene& parent, int mode, ResultCallback callback);

protected:
  void setupProgress(const ProgressCallback& onProgress) override;

private:
  void bindLayout(const Ref<BuiltLayout>& layout);
  void search();
  void onFound(const Value& answer);
  void close();

  FriendScene& parent_;
  int mode_;
  ResultCallback callback_;
  Ref<TextInput> input_;
  Ref<TaskQueue> iconQueue_;
  bool searching_ = false;
};

}  // namespace vyx
