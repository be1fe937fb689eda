#include "ui/menu/PendingFeatures.h"

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "ui/Hub.h"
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

void openPresentBox(const RecordList<SystemMailData>& /*presents*/, const PresentCountCallback& /*onRemaining*/) {
  showBeingBuilt("presents");
}

void openChat() {
  showBeingBuilt("chat");
}

void openOptionsMenu() {
  showBeingBuilt("options");
}

void openMissionList() {
  showBeingBuilt("missions");
}

bool setupEventBanner(const Ref<ImageButton>& /*button*/, const Ref<TaskQueue>& /*queue*/) {
  return false;
}

// The bonus dialog shows the new figures in the bars; until it is built, the bars do so at once.
void showLoginBonus(const Ref<LoginPresentDef>& /*def*/, std::int32_t /*index*/, bool /*sentMail*/,
                    const Action& callback) {
  Hub::get().refresh();
  callback();
}

void checkDialogMails(const Action& callback) {
  callback();
}

}  // namespace vyx::PendingFeatures
