/*
 * Tries to store the id, and on failure asks the player, looping through the dialog's answer until
 * a save succeeds or the player declines.
 */
#include "ui/UiidSaveDialog.h"

#include "base/Logger.h"
#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/storage/DataStorage.h"
#include "platform/host/Folders.h"
#include "ui/MessageDialog.h"

namespace vyx {

void UiidSaveDialog::showIfUnsaved(Action then) {
  if (DataStorage::saveUiid()) return then();
  const std::string message =
      StringUtil::replaceFirst(GameSetting::getUIText("message.storage.uiid_unsaved"), "%1", Folders::storage());
  MessageDialog::show(MessageDialog::TYPE_MESSAGE_CONFIRM, message, bindStatic([then = std::move(then)](int button) {
                        // Trying again starts from the top: it saves once more, and either goes on
                        // to `then` or shows the dialog anew.
                        if (button == MessageDialog::RESULT_POSITIVE) return showIfUnsaved(then);
                        // Each later save of the settings tries again.
                        Logger::warn("[DataStorage] playing on with a uiid that is not stored");
                        then();
                      }));
}

}  // namespace vyx
