/*
 * Shows the books and the other items won, each kind on its own panel. For both, setup() fills the
 * slots from the result data, show() arranges them by their number, and onEnterFrame() reveals
 * them one after another. finish() reveals at once whatever is still to come. The two share this
 * pacing but end differently: the archive panel plays a skit before it hands on and lets its books
 * be tapped, while the item panel leaves the ending to PanelBase.
 */
#include "scene/quest/result/RewardPanels.h"

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "layout/BookImageCreator.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/controls/Control.h"
#include "platform/display/Image.h"
#include "runtime/EngineCore.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/result/ResultPhase.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundManager.h"
#include "ui/ItemIcon.h"
#include "ui/PopupBalloon.h"
#include "ui/book/BookDetailDialog.h"

namespace vyx {
namespace {

/// A name and a description, as an item's balloon shows them.
template <class Def>
std::string explanation(const Ref<Def>& def) {
  // A definition that is not found gives an empty text, and the caller then attaches no balloon.
  return def ? def->name + "\n" + def->desc : std::string();
}

}  // namespace

// `align` is written for materials only; for other kinds it keeps what the caller passed. An
// unlisted kind returns an empty text.
std::string rewardBalloonText(const ItemParam& item, std::optional<HAlign>& align) {
  switch (item.kind) {
    case ItemParam::KIND_MATERIAL: align = HAlign::Center; return PopupBalloon::createPopupBalloonMaterialText(item.id);
    case ItemParam::KIND_TRIGGER: return explanation(GameSetting::getTrigger(item.id));
    case ItemParam::KIND_BATTLE: return explanation(GameSetting::getBattleItem(item.id));
    default: return {};
  }
}

RewardArchiveSprite::RewardArchiveSprite(Ref<Sprite> sprite, TapCallback callback)
    : QuestUIBase(std::move(sprite)), callback(std::move(callback)) {
  bookSprite = DisplayTreeUtil::get<ContainerButton>(*displaySprite, "bookSprite");
  bookImage = DisplayTreeUtil::get<Image>(*bookSprite, "book");
  bookSprite->addEventListener(Event::TRIGGERED, bind([this] {
                                 // `this->` is needed because the constructor's parameter of the
                                 // same name hides the member, and it has been moved from.
                                 if (this->callback) this->callback(index);
                               }));
  displaySprite->setVisible(false);
  // Taps are off until the panel's finish() turns them on after the skit.
  displaySprite->setTouchable(false);
}

// A slot shows either the points or the "new" mark: with ulp 5 the points appear and the mark is
// hidden, with 0 it is the other way round. Without a book the marks are still set, but no picture
// is queued.
void RewardArchiveSprite::setup(const Ref<TaskQueue>& queue, int slot, const Ref<BookDef>& book, std::int32_t ulp) {
  index = slot;
  const Ref<Sprite> ulpGet = DisplayTreeUtil::get<Sprite>(*displaySprite, "ulpGet");
  ulpGet->setVisible(ulp > 0);
  DisplayTreeUtil::get<ColorTextField>(*ulpGet, "point")
      ->setText(StringUtil::replaceFirst(GameSetting::getUIText("gacha.result.ulp"), "%1", std::to_string(ulp)));
  DisplayTreeUtil::get(*displaySprite, "new")->setVisible(ulp <= 0);
  if (!book) return;
  queue->addTask(bind([this, book, done = queue->doneCallback()] {
    BookImageCreator::createIconTexture(book, bind([this, done](const Ref<Texture>& texture) {
                                          bookImage->setTexture(texture);
                                          done();
                                        }));
  }));
}

RewardArchivePanel::RewardArchivePanel(Ref<Sprite> sprite, QuestSceneControl& control, ResultPhase& phase,
                                       ResultTouchField& touchableField, Action callback)
    : PanelBase(std::move(sprite), control, phase, touchableField, std::move(callback)) {
  for (int i = 0; i < NUM_SLOTS; ++i) {
    getArchiveList.push_back(
        make<RewardArchiveSprite>(DisplayTreeUtil::get<Sprite>(*displaySprite, "item" + std::to_string(i)),
                                  bind(&RewardArchivePanel::onTriggered)));
  }
  noItemLabelText = DisplayTreeUtil::get<ColorTextField>(*displaySprite, "text_noItem");
}

void RewardArchivePanel::setup(const Ref<TaskQueue>& queue) {
  const ResultInfo& info = resultData();
  if (!info.existsRewardArchive()) {
    // With nothing to reveal, onEnterFrame() skips its countdown.
    done = true;
    return;
  }
  // Rewards beyond the number of slots are not shown.
  numShown = std::min(info.rewardArchiveItems.size(), NUM_SLOTS);
  for (int i = 0; i < numShown; ++i) {
    const Ref<ItemParam>& item = info.rewardArchiveItems[i];
    // Each entry holds the book's data first and a list of points second. If the second is not a
    // list, ulp is 0 and the slot is marked "new".
    const Value param = info.rewardArchiveParams.getOr(i);
    const Ref<BookData> book = param.getOr(0).as<BookData>();
    const Value points = param.getOr(1);
    const std::int32_t ulp = points.isArray() ? points.getOr(0).integerOr(0) : 0;
    if (book) uniqueKeys.push_back(book->uniqueKey);
    getArchiveList[static_cast<std::size_t>(i)]->setup(queue, i, GameSetting::getBook(item->id), ulp);
    getArchiveList[static_cast<std::size_t>(i)]->setVisible(true);
  }
}

void RewardArchivePanel::show() {
  PanelBase::show();
  for (int i = 0; i < numShown && i < NUM_SLOTS - 1; ++i) {
    // The tween depends on how many are shown, not on the slot: with three books it is "pos2". The
    // last slot of the layout is given none.
    getArchiveList[static_cast<std::size_t>(i)]->startTween("pos" + std::to_string(numShown - 1), true);
  }
}

void RewardArchivePanel::onEnterFrame() {
  if (!done) {
    // At most one slot starts in a frame, however long the frame took. The countdown is set anew
    // each time, so time overrun is not carried to the next slot.
    nextShowItemTime -= EngineCore::elapsed;
    if (nextShowItemTime <= 0 && shownItemIndex < numShown) {
      getArchiveList[static_cast<std::size_t>(shownItemIndex++)]->startTween("show");
      nextShowItemTime = SHOW_ITEM_INTERVAL;
    }
    if (shownItemIndex >= numShown) done = true;
  }
  PanelBase::onEnterFrame();
}

// `finishing` lets the ending run once, as a second call would start the skit again. The order is
// fixed: remaining books, a delay, the skit, taps enabled, then handOn().
void RewardArchivePanel::finish() {
  if (finishing || !phase) return;
  finishing = true;
  stopRunning();
  // With no books there is no skit to wait for, so the label appears and the panel hands on
  // directly.
  if (numShown == 0) {
    noItemLabelText->setAlpha(1);
    return handOn();
  }
  SoundManager::playEffect("battle_result_up");
  // Moving shownItemIndex to the end also keeps onEnterFrame() from starting these slots a second
  // time.
  for (; shownItemIndex < numShown; ++shownItemIndex) {
    getArchiveList[static_cast<std::size_t>(shownItemIndex)]->startTween("show");
  }
  control->getSceneJuggler().delayCall(bind([this] {
                                         owner().showArchiveGetSkit(bind([this] {
                                           for (const Ref<RewardArchiveSprite>& slot : getArchiveList) {
                                             slot->setTouchable(true);
                                           }
                                           handOn();
                                         }));
                                       }),
                                       SKIT_DELAY);
}

void RewardArchivePanel::onTriggered(int index) {
  // The cast turns a negative index into a very large one, so this one test rejects both ends.
  if (!phase || static_cast<std::size_t>(index) >= uniqueKeys.size()) return;
  // The earlier dialog is passed on for reuse only if it is a permanent scene; otherwise a new one
  // is asked for.
  const Ref<BookDetailDialog> cached =
      bookDetailDialog && bookDetailDialog->isPermanentScene() ? bookDetailDialog : nullptr;
  bookDetailDialog =
      BookDetailDialog::show(uniqueKeys[static_cast<std::size_t>(index)], index, uniqueKeys, cached, true);
  if (!bookDetailDialog) return;
  // The panel is hidden only when the dialog has been created, so it stays in view during the
  // loading, and it returns on close.
  bookDetailDialog->addEventListenerOnce("create_completed", bind([this] { displaySprite->setVisible(false); }));
  bookDetailDialog->addEventListenerOnce(Event::CLOSE, bind([this] { displaySprite->setVisible(true); }));
}

void RewardArchivePanel::onDispose() {
  for (const Ref<RewardArchiveSprite>& slot : getArchiveList) slot->dispose();
  bookDetailDialog = nullptr;
  PanelBase::onDispose();
}

RewardItemPanel::RewardItemPanel(Ref<Sprite> sprite, QuestSceneControl& control, ResultPhase& phase,
                                 ResultTouchField& touchableField, Action callback)
    : PanelBase(std::move(sprite), control, phase, touchableField, std::move(callback)) {
  for (int i = 0; i < NUM_SLOTS; ++i) {
    getItemSpriteList.push_back(DisplayTreeUtil::get<Sprite>(*displaySprite, "item" + std::to_string(i)));
    getItemSpriteList.back()->setVisible(false);
  }
  noItemLabelText = DisplayTreeUtil::get<ColorTextField>(*displaySprite, "text_noItem");
}

void RewardItemPanel::setup(const Ref<TaskQueue>& /*queue*/) {
  const ResultInfo& info = resultData();
  if (!info.existsRewardOthers()) {
    done = true;
    return;
  }
  numShown = std::min(info.rewardOtherItems.size(), NUM_SLOTS);
  for (int i = 0; i < numShown; ++i) {
    const Ref<Sprite>& slot = getItemSpriteList[static_cast<std::size_t>(i)];
    const Ref<ContainerButton> button = slot->getChildAt(0).as<ContainerButton>();
    // A slot without a button gets no icon and no balloon, but it keeps its place in the count and
    // is still revealed.
    if (!button) continue;
    const ItemParam item = *info.rewardOtherItems[i];
    std::optional<HAlign> align;
    const std::string text = rewardBalloonText(item, align);
    if (!text.empty()) {
      // The callback holds its own copies of the text and alignment, so it does not need the
      // result data later.
      button->addEventListener(Event::TRIGGERED, bind([slot, button, text, align] {
                                 PopupBalloon::fromPool(slot, button, text, std::nullopt, align);
                               }));
    }
    auto icon = make<ItemIcon>(DisplayTreeUtil::get<Sprite>(*button, "_Item"));
    icon->updateIconByItemParam(item);
    itemIconList.push_back(std::move(icon));
  }
  // A second row: what lies below this panel on the page moves down.
  if (numShown > SHOW_ITEM_NEW_LINE) {
    if (auto* control = dynamic_cast<Control*>(displaySprite.get())) {
      control->setHeight(control->height() + SECOND_ROW_HEIGHT);
    }
  }
}

void RewardItemPanel::show() {
  PanelBase::show();
  // More items than fit in one row also need the wider background.
  if (numShown > SHOW_ITEM_NEW_LINE) {
    TweenAnimator::startItself(DisplayTreeUtil::get(*displaySprite, "mat0"), "widthIncrease", true);
  }
  for (int i = 0; i < numShown && i < NUM_SLOTS - 1; ++i) {
    TweenAnimator::startItself(getItemSpriteList[static_cast<std::size_t>(i)], "pos" + std::to_string(numShown - 1),
                               true);
  }
}

// The slot was hidden in the constructor, so it must be made visible before its tween can be seen.
void RewardItemPanel::reveal(int index, bool sound) {
  const Ref<Sprite>& slot = getItemSpriteList[static_cast<std::size_t>(index)];
  slot->setVisible(true);
  TweenAnimator::startItself(slot, "show");
  if (sound) SoundManager::playEffect("battle_result_up");
}

void RewardItemPanel::onEnterFrame() {
  if (!done) {
    nextShowItemTime -= EngineCore::elapsed;
    if (nextShowItemTime <= 0 && shownItemIndex < numShown) {
      reveal(shownItemIndex++, true);
      nextShowItemTime = SHOW_ITEM_INTERVAL;
    }
    // Tested after the reveal, so `done` is set in the same frame as the last item.
    if (shownItemIndex >= numShown) done = true;
  }
  PanelBase::onEnterFrame();
}

void RewardItemPanel::finish() {
  PanelBase::finish();
  // These come without sound, as the effect would otherwise play once for each slot in the same
  // moment. A second call finds shownItemIndex at the end and reveals nothing.
  for (; shownItemIndex < numShown; ++shownItemIndex) reveal(shownItemIndex, false);
  if (numShown == 0) noItemLabelText->setAlpha(1);
}

void RewardItemPanel::onDispose() {
  // The icons were made by this panel in setup(), so it disposes of them itself before the base
  // class cleans up.
  for (const Ref<ItemIcon>& icon : itemIconList) icon->dispose();
  itemIconList.clear();
  PanelBase::onDispose();
}

}  // namespace vyx
