#pragma once

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"
#include "platform/controls/text/TextInput.h"
#include "protocol/records/SocialRecords.h"
#include "sorv/display/ContainerButton.h"

namespace vyx {

/// Founds a guild of the player's: its name, comment and optional keyword, checked before anything is sent.
class GuildCreateDialog : public BaseScene {
public:
  static constexpr int RESULT_CREATED = 0;
  static constexpr int RESULT_REFUSED = 1;

  static Ref<GuildCreateDialog> show(Callback<void(int)> callback);
  explicit GuildCreateDialog(Callback<void(int)> callback);

  /// The first fault of the entries, as the player is told of it; empty when they will do.
  static std::string check(const std::string& name, const std::string& comment, const std::string& keyword);
  bool uploadsToBoard() const { return upload_; }

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void addedToContainer() override;

private:
  void bindLayout(const Ref<BuiltLayout>& layout);
  void create();
  void onAnswer(const Value& answer, const Ref<GuildData>& guild);

  Callback<void(int)> callback_;
  Ref<TextInput> name_;
  Ref<TextInput> comment_;
  Ref<TextInput> keyword_;
  Ref<DisplayObject> checkImage_;
  bool upload_ = true;
  bool sending_ = false;
};

}  // namespace vyx
