#pragma once

#include <vector>

#include "ui/book/GrantPresentation.h"

namespace vyx {

class UnlockItemUI;

/// The presentation of an unlock: the book's figure, then the unlocked step and, for a level cap, the cap before and
/// after.
class UnlockResultUI : public GrantPresentation {
public:
  /// `resultParam`: for a level-cap step the level, the cap before and the amount added; empty for an ability.
  static Ref<UnlockResultUI> show(const Ref<UnlockParam>& unlock, std::vector<std::int32_t> resultParam,
                                  const BookSkeleton& skeleton, const Action& callback);

  UnlockResultUI(Ref<UnlockParam> unlock, std::vector<std::int32_t> resultParam, const BookSkeleton& skeleton);

protected:
  void bindResult(const BuiltLayout& layout) override;
  void showResult() override;
  void onDispose() override;

private:
  Ref<UnlockParam> unlock_;
  std::vector<std::int32_t> resultParam_;
  Ref<Sprite> dialog_;
  Ref<UnlockItemUI> item_;
};

}  // namespace vyx
