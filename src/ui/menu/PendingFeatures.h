#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "protocol/records/SocialRecords.h"

namespace vyx {

class ImageButton;
class TaskQueue;
struct LoginPresentDef;

/// Where the hub hands over to the features of its bars and of home that are still being built. Each of them is one
/// function here, to be replaced by the feature's own entry once it exists; until then a button says that its feature
/// is still being built, and a step of a sequence goes on as if there were nothing to show.
namespace PendingFeatures {

/// Reports how many presents still wait, after each one taken.
using PresentCountCallback = Callback<void(std::int32_t)>;

/// The present box, over the list of waiting presents that the upper bar's present button has fetched.
void openPresentBox(const RecordList<SystemMailData>& presents, const PresentCountCallback& onRemaining);
/// The upper bar's chat button.
void openChat();
/// The upper bar's options-menu button.
void openOptionsMenu();
/// A tap on the upper bar's mission banner.
void openMissionList();

/// Home's event banner: whether a banner is due, in which case the button shows it and the queue loads its picture.
bool setupEventBanner(const Ref<ImageButton>& button, const Ref<TaskQueue>& queue);
/// Home's login bonus, once today's present has been applied. `callback` runs when it has closed.
void showLoginBonus(const Ref<LoginPresentDef>& def, std::int32_t index, bool sentMail, const Action& callback);
/// Home's queue of dialog mails, shown one after another; `callback` runs after the last.
void checkDialogMails(const Action& callback);

}  // namespace PendingFeatures

}  // namespace vyx
