/*
 * Queues message requests and shows them one at a time on one of three prebuilt panels. A request
 * enters `waiting_`, and `showNext` takes it out once the panels exist and nothing is up. A button
 * press runs `close`, the "hide" tween and then `onClosed`, which answers the caller and calls
 * `showNext` again. `closing_` spans that stretch, so requests made meanwhile wait their turn.
 */
#include "ui/MessageDialog.h"

#include "base/Logger.h"
#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/controls/popup/PopUpManager.h"
#include "sorv/text/PartialBitmapFont.h"
#include "sound/SoundEffectConstants.h"
#include "sound/SoundManager.h"
#include "ui/MessagePanel.h"

namespace vyx {
namespace {

constexpr double FONT_SIZE = 22;

struct State {
  Ref<MessageDialog> dialog;
};

// The order matters, because a button's position is the index that the caller's answer gets. A
// redraw question answers 0 for "redraw" and 1 for "decide".
std::vector<std::string> buttonsOf(int type) {
  switch (type) {
    case DialogTypes::TYPE_MESSAGE_CHECK:
    case DialogTypes::TYPE_SYSTEMMAIL_MESSAGE:
    case DialogTypes::TYPE_ERROR: return {"check"};
    case DialogTypes::TYPE_MESSAGE_CONFIRM: return {"decide", "cancel"};
    case DialogTypes::TYPE_MESSAGE_REDRAW: return {"redraw", "decide"};
    case DialogTypes::TYPE_MESSAGE_CONNECTION: return {"continue", "leave"};
    case DialogTypes::TYPE_SYSTEMMAIL_URL: return {"check", "close"};
    case DialogTypes::TYPE_SYSTEMMAIL_REVIEW: return {"review", "close"};
    case DialogTypes::TYPE_SYSTEMMAIL_TWITTER: return {"tweet", "close"};
    case DialogTypes::TYPE_CONNECTION_ERROR:
    case DialogTypes::TYPE_CONNECTION_ERROR_DOWNLOAD: return {"retry", "totitle"};
    case DialogTypes::TYPE_CONNECTION_ERROR_ATLOGIN: return {"maintenance", "close"};
    case DialogTypes::TYPE_SYSTEMMAIL_REVIEW_CONFIRM: return {"enjoy", "bored"};
    case DialogTypes::TYPE_SYSTEMMAIL_OPINION: return {"toform", "close"};
    case DialogTypes::TYPE_MESSAGE_THREE_CHOICES: return {"yes", "no", "cancel"};
    case DialogTypes::TYPE_MESSAGE_THREE_CHOICES_TOS: return {"tos.yes", "tos.no", "tos"};
    case DialogTypes::TYPE_MESSAGE_CONFIRM2: return {"yes", "cancel"};
    default: return {"close"};
  }
}

// Turns button names into UI text keys: "retry" is looked up as "%dialog.button.retry".
std::vector<std::string> labelsOf(int type) {
  std::vector<std::string> labels = buttonsOf(type);
  for (std::string& label : labels) label = GameSetting::getUIText("%dialog.button." + label);
  return labels;
}

}  // namespace

void MessageDialog::createSingleton() {
  if (auto& dialog = runLong<State>().dialog; !dialog) dialog = make<MessageDialog>();
}

MessageDialog& MessageDialog::instance() {
  createSingleton();
  return *runLong<State>().dialog;
}

void MessageDialog::show(int type, std::string message, Answer callback, std::string title, int bgType,
                         std::string imagePath) {
  Engine::unlockTouchInputForce();
  instance().pushShowTask(
      {type, std::move(message), std::move(callback), std::move(title), bgType, std::move(imagePath)});
}

void MessageDialog::showWithoutCallback(int type, std::string message, std::string title, int bgType,
                                        std::string imagePath) {
  instance().pushShowTask({type, std::move(message), nullptr, std::move(title), bgType, std::move(imagePath)});
}

void MessageDialog::hide() {
  instance().close(RESULT_POSITIVE);
}

void MessageDialog::removeAllStackedDialog() {
  // Reads the state directly instead of through `instance()`, which would build a dialog just to
  // empty its queue.
  if (const auto& dialog = runLong<State>().dialog) dialog->waiting_.clear();
}

void MessageDialog::withdraw(const Answer& callback) {
  const auto& dialog = runLong<State>().dialog;
  // An empty callback identifies no request, so nothing is withdrawn for it.
  if (!dialog || !callback) return;
  std::erase_if(dialog->waiting_, [&callback](const Request& request) { return request.callback == callback; });
  // Once closing has begun, the answer is already on its way and is left to arrive.
  if (dialog->closing_ || !dialog->isShown() || !(dialog->current_.callback == callback)) return;
  // Cleared before closing, so that the negative result doesn't reach the caller.
  dialog->current_.callback = nullptr;
  dialog->close(RESULT_NEGATIVE);
}

MessageDialog::MessageDialog() : BaseScene(TYPE_CAPTURED_COVER) {
  scenePermanent = true;
  setPosition(Engine::sceneX - Engine::sceneWidthMargin, Engine::sceneY);
  // Registered before the panels are built, since they refer to the font by this name. `onDispose`
  // unregisters it.
  PartialBitmapFont::registerBitmapFont(PartialBitmapFont::createFont("std_thin", FONT_SIZE),
                                        std::string(DIALOG_FONT_NAME));
  // The dialog sits one width margin left of the scene, and the other two panels are moved back by
  // it. With a scene x of 100 and a margin of 40, the dialog and this panel are at 60 and the
  // others at 100.
  buildPanel("DialogLayout", 0, plain_);
  buildPanel("InformationDialog", Engine::sceneWidthMargin, titled_);
  buildPanel("InformationImageDialog", Engine::sceneWidthMargin, pictured_);
}

// `panel` refers to one of the three members, which is filled when its layout arrives. The layouts
// may arrive in any order: each arrival tries `showNext`, which holds back until the last one is
// there.
void MessageDialog::buildPanel(std::string_view layoutName, double x, Ref<MessagePanel>& panel) {
  const auto onBuilt = [this, x, &panel](const Ref<BuiltLayout>& layout) {
    panel = make<MessagePanel>(*layout, bind(&MessageDialog::onButton));
    panel->root()->setX(x);
    addChild(panel->root());
    showNext();
  };
  Engine::setupLayout(layoutName, bind(onBuilt), TextureCollector::CACHEMODE_GLOBAL);
}

bool MessageDialog::isShown() {
  return closing_ || PopUpManager::isPopUp(this);
}

bool MessageDialog::isAvailablePopup() {
  return !isShown() && waiting_.empty();
}

void MessageDialog::pushShowTask(Request request) {
  // Checked before the request is queued, since a waiting request makes this false. A request that
  // has to queue behind another makes no opening sound.
  if (isAvailablePopup()) SoundManager::playEffect(SoundEffectConstants::BUTTON_OPEN);
  // A loading overlay that has come over it since may be waiting for its answer.
  if (PopUpManager::isPopUp(this)) Engine::addPopUp(this);
  waiting_.push_back(std::move(request));
  showNext();
}

void MessageDialog::showNext() {
  // Called after a request, after a panel is built and after a close, so whichever condition is
  // met last starts the dialog.
  if (waiting_.empty() || isShown() || !plain_ || !titled_ || !pictured_) return;
  Request request = std::move(waiting_.front());
  waiting_.pop_front();
  // It counts as shown first, because loading its picture may ask for an error dialog.
  Engine::addPopUp(this);
  setup(std::move(request));
  TweenAnimator::startItself(panel_->root(), "show");
}

void MessageDialog::setup(Request request) {
  // The last one has not closed if it was swept off the pop-up layer.
  if (panel_) panel_->clear();
  current_ = std::move(request);
  // A picture takes precedence over a title, so a request with both uses the picture panel.
  // `bgType` has no part in the choice.
  panel_ = !current_.imagePath.empty() ? pictured_ : !current_.title.empty() ? titled_ : plain_;
  panel_->fill({current_.title, current_.message, current_.imagePath, labelsOf(current_.type)});
}

// A type that doesn't close ignores its buttons, but `hide` and `withdraw` call `close` directly
// and still take it down.
void MessageDialog::onButton(int index) {
  if (current_.type != TYPE_MESSAGE_NOT_CLOSE) close(index);
}

void MessageDialog::close(int result) {
  if (closing_) return;
  SoundManager::playEffect(SoundEffectConstants::BUTTON_CLOSE);
  if (!isShown()) return;
  closing_ = true;
  // A finger that comes down now would be lifted over the next request's button.
  setTouchable(false);
  // When no "hide" tween starts, nothing would call back later, so the close is finished here.
  if (!TweenAnimator::startItself(panel_->root(), "hide", false, bind([this, result] { onClosed(result); })))
    onClosed(result);
}

void MessageDialog::onClosed(int result) {
  try {
    // The request is taken out of `current_` before its callback runs, so it can't be answered
    // twice. An exception from the callback is logged, and the steps below still run. Otherwise
    // `closing_` would stay set and block the queue.
    std::exchange(current_, {}).callback(result);
  } catch (const std::exception& error) {
    Logger::error("{}", error);
  }
  Engine::removePopUp(this, false);
  std::exchange(panel_, nullptr)->clear();
  setTouchable(true);
  // Has to be reset before `showNext`, which would otherwise take the dialog as still shown and
  // leave the next request waiting.
  closing_ = false;
  showNext();
}

void MessageDialog::onDispose() {
  PartialBitmapFont::unregisterBitmapFont(PartialBitmapFont::find(DIALOG_FONT_NAME), true);
  BaseScene::onDispose();
}

}  // namespace vyx
