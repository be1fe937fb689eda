#pragma once

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"
#include "protocol/records/BookRecords.h"
#include "protocol/records/ItemRecords.h"

namespace vyx {

class UnlockItemUI;

/// Asks before an unlock, with the points and money before and after it.
class UnlockConfirmDialog : public BaseScene {
public:
  /// True for the unlock button, false for the close button; once.
  using Answer = Callback<void(bool)>;

  static Ref<UnlockConfirmDialog> show(const Ref<UnlockParam>& unlock, const Ref<BookData>& book, Answer callback);

  UnlockConfirmDialog(Ref<UnlockParam> unlock, Ref<BookData> book, Answer callback);

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void addedToContainer() override;
  void onDispose() override;

private:
  void bindLayout(const BuiltLayout& layout);
  void closeWith(bool result);

  Ref<UnlockParam> unlock_;
  Ref<BookData> book_;
  Answer callback_;
  Ref<Sprite> root_;
  Ref<UnlockItemUI> item_;
  bool closing_ = false;
};

}  // namespace vyx
