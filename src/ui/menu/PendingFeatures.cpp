/*
 * Passes the chat button's press on to the chat window.
 */
#include "ui/menu/PendingFeatures.h"

#include "ui/Chat.h"

namespace vyx::PendingFeatures {

void openChat() {
  Chat::get().show();
}

}  // namespace vyx::PendingFeatures
