#pragma once

#include "base/Callback.h"
#include "base/Seam.h"
#include "protocol/WireList.h"

namespace vyx {

/// What other screens need of the chat.
class Chat : public Seam<Chat> {
public:
  /// After each login. The unread counts of the guild and then of each channel slot; and pairs of a player and a count.
  virtual void connectAndSetNumNewMessages(const IntList& /*rooms*/, const IntList& /*persons*/) {}
  /// The list of recently met players is out of date.
  virtual void notifyRecentMetUpdate() {}
  /// Opens the chat's address list.
  virtual void show() {}
  /// The unread messages of every conversation.
  virtual int getNumAllNotice() const { return 0; }
  /// Called with the total whenever it changes.
  virtual void addUpdateNoticeEventListener(Callback<void(int)> /*callback*/) {}
};

}  // namespace vyx
