/*
 * Declares the name search dialog, which reports its hits through a callback given at
 * construction.
 */
#pragma once

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"
#include "platform/controls/text/TextInput.h"
#include "protocol/records/SocialRecords.h"

namespace vyx {

/// Finds guilds by a part of their name.
class GuildSearchDialog : public BaseScene {
public:
  // Sent with the search request and handed back to the callback, so the receiver can tell these
  // results from another list.
  static constexpr int LIST_MODE_SEARCH = 1;
  using ListCallback = Callback<void(int mode, const RecordList<GuildData>&)>;

  static Ref<GuildSearchDialog> show(ListCallback callback);
  explicit GuildSearchDialog(ListCallback callback);

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void addedToContainer() override;

private:
  void bindLayout(const Ref<BuiltLayout>& layout);
  void search();

  ListCallback callback_;
  Ref<TextInput> input_;
  // True from the sending of a search until its answer arrives.
  bool searching_ = false;
};

}  // namespace vyx
