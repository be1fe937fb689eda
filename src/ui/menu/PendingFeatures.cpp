#include "ui/menu/PendingFeatures.h"

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "ui/MessageDialog.h"

namespace vyx::PendingFeatures {
namespace {

/// Leaves the player where they were.
void showBeingBuilt(const std::string& feature) {
  Engine::hideLoadingForce(true);
  const std::string message =
      StringUtil::format(GameSetting::getUIText("absent.here"), GameSetting::getUIText("absent." + feature));
  MessageDialog::show(MessageDialog::TYPE_MESSAGE, message, bindStatic([] {}));
}

}  // namespace

void openChat() {
  showBeingBuilt("chat");
}

}  // namespace vyx::PendingFeatures
