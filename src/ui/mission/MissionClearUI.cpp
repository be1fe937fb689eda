/*
 * Runs the sequence for a cleared mission as a scene: claim the rewards, build the layout, show
 * the dialog, page through a guide if there is one, then pop and call back. Setup has two phases
 * on one queue, first the answer and the reward icons, then the layout. From then on touches drive
 * it: onFirstTouch() leads to showGuide() or close(), and onPageTouch() turns pages until the last
 * one closes. Touch input is locked while the scene opens, while guide pictures load and while a
 * page turns.
 */
#include "ui/mission/MissionClearUI.h"

#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "net/HttpConnector.h"
#include "platform/display/Image.h"
#include "platform/display/input/Touch.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundEffectConstants.h"
#include "sound/SoundManager.h"
#include "ui/Hub.h"
#include "ui/MissionRewardItemUI.h"
#include "ui/SheetCloseUp.h"

namespace vyx {
namespace {

constexpr double PAGE_SECONDS = 0.2;

// Guide 12 with image 3 gives "guide-12_3".
std::string pagePicture(const GuideDef& guide, std::int32_t image) {
  return "guide-" + std::to_string(guide.id) + "_" + std::to_string(image);
}

}  // namespace

Ref<MissionClearUI> MissionClearUI::show(const Ref<MissionData>& missionData, Action callback) {
  auto scene = make<MissionClearUI>(missionData, std::move(callback));
  // The scene itself is the key of this lock; transitionOpenFinished() must release it with the
  // same pointer.
  Engine::lockTouchInput(scene.get());
  Engine::pushScene(scene);
  return scene;
}

MissionClearUI::MissionClearUI(Ref<MissionData> mission, Action callback)
    : BaseScene(TYPE_MODAL), mission_(std::move(mission)), callback_(std::move(callback)) {}

void MissionClearUI::setNextMissionInfo() {
  next_ = UserDataWrapper::missionPart().getPrimalMission();
}

// Both lists are aligned at their ends. With guideCount 1, three texts and one picture there are
// two pages: the first has text 1 and no picture (index -1), the second has text 2 and picture 0.
std::vector<MissionClearUI::Page> MissionClearUI::guidePages(const GuideDef& guide) {
  // A negative count shows the last page alone; missing entries keep those of the page before.
  const int count = std::max(guide.guideCount, 0) + 1;
  std::vector<Page> pages;
  if (guide.text.empty() && guide.rsrcIds.empty()) return pages;
  Page page;
  for (int k = 0; k < count; ++k) {
    // Falls below zero when the list is shorter than the page count, hence the hasIndex() tests
    // before use.
    const int text = guide.text.size() - count + k;
    const int image = guide.rsrcIds.size() - count + k;
    if (guide.text.hasIndex(text)) page.text = guide.text[text];
    if (guide.rsrcIds.hasIndex(image)) page.image = guide.rsrcIds[image];
    pages.push_back(page);
  }
  return pages;
}

void MissionClearUI::setupProgress(const ProgressCallback& onProgress) {
  // One task per reward slot and one for the request; the layout follows when all are done.
  for (int i = 0; i <= SLOTS; ++i) queue->addTask(bindStatic([] {}));
  queue->startTask(bind([this, onProgress](double ratio) {
    // The first phase is reported at half weight: three of four tasks done gives 0.375.
    if (ratio < 1) return onProgress(ratio * 0.5);
    Engine::setupLayoutForTask(queue, "MissionClearLayout", bind(&MissionClearUI::onBuilt));
    queue->registerOnProgress(onProgress);
  }));
  // Sent after the queue has started, so the answer finds it running.
  HttpConnector::main().sendRequest(
      PacketUtil::createWithInt(VyxServletConstants::PACKET_GET_MISSION_REWARD, mission_->key),
      bind(&MissionClearUI::onAnswer));
}

void MissionClearUI::onAnswer(const Value& answer) {
  // Without an answer the setup never ends, and the engine's time-out takes over.
  if (answer.isNull()) return;
  // The list may be longer than the slots: of five rewards three are shown, but all five are added
  // to the present count.
  rewards_ = answer[0].records<ItemParam>();
  for (int i = 0; i < SLOTS; ++i) {
    const auto reward = rewards_.getOr(i);
    const std::string icon = reward ? GameSetting::getItemIconName(*reward) : std::string();
    if (icon.empty()) {
      // A slot without a reward or icon still owes its task, or the queue would never finish.
      queue->taskDone();
    } else {
      // The callback holds the queue, not the scene, and counts the task as done even if no
      // texture came.
      TextureCollector::loadTexture(icon, bindStatic([queue = queue](const Ref<Texture>&) { queue->taskDone(); }));
    }
  }
  UserDataWrapper::missionPart().removeMission(mission_->key);
  UserDataWrapper::wrapper().addNumPresents(rewards_.size());
  // Comes after the mission is removed and the presents are counted, so a redraw can read both
  // changes.
  Hub::get().refresh();
  // Ended last, so that the layout can't start before the player's data are up to date.
  queue->taskDone();
}

void MissionClearUI::onBuilt(const Ref<BuiltLayout>& layout) {
  displaySprite = layout->root();
  // Hidden until transitionOpenFinished(), so the finished layout doesn't show before its
  // animation.
  displaySprite->setVisible(false);
  shade_ = layout->get("quad");
  dialog_ = layout->get<Sprite>("MissionClearSkitAndDialog");
  const auto sheet = layout->get<Sprite>("dialogSprite");
  layout->get<ColorTextField>("mission")->setText(mission_->title());
  const bool hasNext = !mission_->nextTitle().empty();
  if (hasNext) layout->get<ColorTextField>("next")->setText(mission_->nextTitle());
  // Without a next mission its plate is hidden, and the sheet ends above the room the plate took.
  SheetCloseUp(sheet, {DisplayTreeUtil::get(*sheet, "mat2"), layout->get("info"), layout->get("next")},
               {DisplayTreeUtil::get(*sheet, "touch")})
      .setShown(hasNext);
  const int count = rewards_.size();
  for (int i = 0; i < SLOTS; ++i) {
    slots_[i] = make<MissionRewardItemUI>(DisplayTreeUtil::get<Sprite>(*sheet, std::to_string(i)));
    // Slots past the end get null. The second argument is the index of the last reward: 1 for two
    // rewards, -1 for none.
    slots_[i]->setReward(rewards_.getOr(i).get(), count - 1);
  }
  guideLayout_ = layout->get<Sprite>("GuideDialogLayout");
  // Without a guide, guideSprite_ stays null, which onFirstTouch() tests before it opens the
  // pages.
  if (mission_->guide() >= 0) {
    guideSprite_ = DisplayTreeUtil::get<Sprite>(*guideLayout_, "dialogSprite");
    guideImage_ = DisplayTreeUtil::get(*guideSprite_, "image");
    guideMessage_ = DisplayTreeUtil::get(*guideSprite_, "message");
  }
  addChild(displaySprite);
}

void MissionClearUI::transitionOpenFinished() {
  displaySprite->setVisible(true);
  Engine::unlockTouchInput(this);
  SoundManager::playEffect(SoundEffectConstants::MISSION_CLEAR);
  TweenAnimator::startItself(shade_, "show");
  // Touches are listened for only once the dialog has finished appearing, so an early tap can't
  // skip it.
  TweenAnimator::startItself(dialog_, "show", false,
                             bind([this] { Engine::addTouchStageCallback(bind(&MissionClearUI::onFirstTouch)); }));
}

void MissionClearUI::onFirstTouch(const Touch& touch) {
  if (touch.phase != TouchPhase::Began) return;
  // Removed before anything else, so that one touch decides between guide and close.
  Engine::removeTouchStageCallback(bind(&MissionClearUI::onFirstTouch));
  const auto guide = GameSetting::getGuide(mission_->guide());
  if (guide && guide->type == GuideDef::LAYOUT_IMAGE_TEXT_LIST_CLEARED && guideSprite_) return showGuide(guide);
  close();
}

void MissionClearUI::showGuide(const Ref<GuideDef>& guide) {
  pages_ = guidePages(*guide);
  if (pages_.empty()) return close();
  Engine::lockTouchInput(this);
  // Sized in advance: each load writes to its own index, in whatever order the loads end.
  pageTextures_.assign(pages_.size(), nullptr);
  auto loads = make<TaskQueue>();
  for (std::size_t k = 0; k < pages_.size(); ++k) {
    // A page without a picture loads nothing and keeps a null texture, for which putPage() leaves
    // the previous picture standing.
    if (pages_[k].image < 0) continue;
    TextureCollector::loadTextureForTask(loads, pagePicture(*guide, pages_[k].image),
                                         bind([this, k](const Ref<Texture>& texture) { pageTextures_[k] = texture; }));
  }
  loads->startTask(bind([this](double ratio) {
    if (ratio < 1) return;
    Engine::unlockTouchInput(this);
    putPage(0);
    SoundManager::playEffect(SoundEffectConstants::BUTTON_OPEN);
    TweenAnimator::startItself(guideLayout_, "show", true,
                               bind([this] { Engine::addTouchStageCallback(bind(&MissionClearUI::onPageTouch)); }));
  }));
}

void MissionClearUI::putPage(std::size_t page) {
  page_ = page;
  if (const auto image = guideImage_.as<Image>(); image && pageTextures_[page]) {
    image->setTexture(pageTextures_[page]);
  }
  if (const auto message = guideMessage_.as<ColorTextField>()) message->setText(pages_[page].text);
}

void MissionClearUI::onPageTouch(const Touch& touch) {
  if (touch.phase != TouchPhase::Began || turning_ || closing_) return;
  // On the last of three pages page_ is 2, and 2 + 1 >= 3 closes the scene.
  if (page_ + 1 >= pages_.size()) {
    Engine::removeTouchStageCallback(bind(&MissionClearUI::onPageTouch));
    return close();
  }
  turning_ = true;
  // Keyed by the guide layout, apart from the locks the scene takes under its own pointer.
  Engine::lockTouchInput(guideLayout_.get());
  SoundManager::playEffect(SoundEffectConstants::BUTTON_OPEN);
  // With width 600 and home 100, d is -300: the page leaves to -200, the next starts at 400 and
  // moves by -300 back to 100. Home is read on each turn, so a turn must start from rest, which
  // turning_ ensures.
  const double d = -guideSprite_->width() / 2;
  const double home = guideSprite_->x();
  TweenAnimator::startTween(
      guideSprite_, "FADEOUT_MOVE_X", {{"time", PAGE_SECONDS}, {"deltaX", d}}, bind([this, d, home] {
        // The next page comes in from the other side and stops where the first stood.
        guideSprite_->setX(home - d);
        putPage(page_ + 1);
        TweenAnimator::startTween(guideSprite_, "FADEIN_MOVE_X", {{"time", PAGE_SECONDS}, {"deltaX", d}}, bind([this] {
                                    turning_ = false;
                                    Engine::unlockTouchInput(guideLayout_.get());
                                  }));
      }));
}

void MissionClearUI::close() {
  // The hide animation takes time; without this flag a second call would pop the scene and run the
  // callback twice.
  if (closing_) return;
  closing_ = true;
  SoundManager::playEffect(SoundEffectConstants::BUTTON_CLOSE);
  TweenAnimator::startItself(displaySprite, "hide", false, bind([this] {
                               displaySprite->setVisible(false);
                               // Copied before the pop, so that the call below doesn't depend on
                               // the scene's member. As next_ is cleared first, nextMission() is
                               // already null inside the callback.
                               const Action callback = callback_;
                               Engine::popScene(this);
                               next_ = nullptr;
                               if (callback) callback();
                             }));
}

void MissionClearUI::onDispose() {
  // The scene may be disposed of at any stage, so both callbacks are removed, whichever was added;
  // slots are still null if the layout was never built.
  Engine::removeTouchStageCallback(bind(&MissionClearUI::onFirstTouch));
  Engine::removeTouchStageCallback(bind(&MissionClearUI::onPageTouch));
  for (const auto& slot : slots_)
    if (slot) slot->dispose();
  BaseScene::onDispose();
}

}  // namespace vyx
