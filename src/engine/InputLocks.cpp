/*
 * Keeps one list of owner keys for the touch lock and one for the loading overlay, and lifts each
 * when its last key is gone. showLoading enters its key in both lists and hideLoading takes it out
 * of both, while the forced calls empty a list whoever holds it.
 */
#include "engine/InputLocks.h"

#include "engine/LoadingDialog.h"
#include "engine/VyxTouchProcessor.h"

namespace vyx {
namespace {

struct State {
  std::vector<OwnerKey> touchKeys;
  std::vector<OwnerKey> loadingKeys;
};

void insert(std::vector<OwnerKey>& keys, const OwnerKey& key) {
  // A key stands in the list once, so locks are not counted: two locks under the same key end with
  // one unlock.
  std::erase(keys, key);
  keys.push_back(key);
}

}  // namespace

void InputLocks::lockTouchInput(const OwnerKey& key) {
  insert(runLong<State>().touchKeys, key);
  touchProcessor().lockTouchInput();
}

void InputLocks::unlockTouchInput(const OwnerKey& key) {
  std::erase(runLong<State>().touchKeys, key);
  // With keys A and B held, unlocking A changes nothing for the player; unlocking B then frees the
  // touch input.
  if (touchLockKeys().empty()) touchProcessor().unlockTouchInput();
}

void InputLocks::unlockTouchInputForce() {
  runLong<State>().touchKeys.clear();
  touchProcessor().unlockTouchInput();
}

bool InputLocks::isTouchInputLocked() {
  return touchProcessor().isTouchInputLocked();
}

const std::vector<OwnerKey>& InputLocks::touchLockKeys() {
  return runLong<State>().touchKeys;
}

void InputLocks::showLoading(const OwnerKey& key) {
  LoadingDialog::show();
  lockTouchInput(key);
  insert(runLong<State>().loadingKeys, key);
}

void InputLocks::hideLoading(const OwnerKey& key) {
  auto& keys = runLong<State>().loadingKeys;
  unlockTouchInput(key);
  std::erase(keys, key);
  // This also closes an overlay that was shown without a key, since the list is then empty.
  if (keys.empty()) LoadingDialog::hide();
}

void InputLocks::hideLoadingForce(bool tips) {
  runLong<State>().loadingKeys.clear();
  if (tips || !LoadingDialog::isTipsShown()) LoadingDialog::hide();
}

bool InputLocks::isLoadingShown() {
  return LoadingDialog::isShown();
}

void InputLocks::showLoadingWithoutLock() {
  LoadingDialog::show();
}

void InputLocks::showLoadingTips() {
  LoadingDialog::show(true);
}

void InputLocks::hideLoadingTips() {
  if (LoadingDialog::isTipsShown()) LoadingDialog::hide();
}

VyxTouchProcessor& InputLocks::touchProcessor() {
  return runLong<VyxTouchProcessor>();
}

}  // namespace vyx
