#pragma once

#include "scene/quest/result/PanelBase.h"

namespace vyx {

class DelayedCall;

namespace result {

/// A panel whose choice the server must confirm: from the moment it is sent, a confirmation that does not come in time
/// ends in leaving the quest.
class ChoicePanel : public PanelBase {
public:
  /// A choice that the server has not confirmed by then ends in leaving the quest, in seconds.
  static constexpr double CHOICE_TIMEOUT = 10;

  using PanelBase::PanelBase;

  bool isWaiting() const { return waiting; }

protected:
  void onDispose() override;
  /// Starts the wait, before the choice is sent, so that a choice that a broken connection refuses still ends in the
  /// leave dialog.
  void waitForConfirmation();
  /// The confirmation came, or the panel goes: the wait ends without leaving.
  void stopWaiting();

  bool waiting = false;

private:
  Ref<DelayedCall> timeoutCheck;
};

}  // namespace result

using result::ChoicePanel;

}  // namespace vyx
