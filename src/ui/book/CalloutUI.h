#pragma once

#include "platform/controls/popup/Callout.h"
#include "ui/UIBase.h"

namespace vyx {

/// A widget shown in a balloon beside a base. The balloon is made at the first show and kept, with its content, across
/// closes; a touch outside closes it.
class CalloutUI : public UIBase {
public:
  void close();
  bool isShown() const;

protected:
  explicit CalloutUI(Ref<Sprite> sprite);

  /// On the first of the sides that has room.
  void open(const Ref<DisplayObject>& base, const Callout::Sides& sides);
  /// Once the balloon is made, before it first shows.
  virtual void dress(Callout& callout);
  /// Whenever the balloon closes, whatever closed it: what it showed is shown no longer.
  virtual void forget() = 0;

  void onDispose() override;

private:
  Ref<Callout> callout_;
};

}  // namespace vyx
