/*
 * Draws one gacha page: banner, page dots, bonus rate, tickets, play buttons and arrows. GachaView
 * builds these parts from two sprites, "top" and "buttonGroup", and hands each new entry to them
 * through setup. Setup leaves the arrows hidden, so start must follow once the loads are finished;
 * refresh updates only tickets and play buttons for the same entry. Presses and swipes leave
 * through the callbacks given to the constructor, and the view never changes the page itself.
 */
#include "scene/gacha/GachaView.h"

#include <cmath>
#include <limits>

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "effects/skeleton/SkeletonModel.h"
#include "engine/Engine.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "platform/display/gestures/SwipeGesture.h"
#include "platform/host/Window.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "ui/MessageDialog.h"

namespace vyx {
namespace {

constexpr int MAX_DOTS = 10;

// Pads with zeros to at least three digits: 7 becomes "007", which makes the banner name
// "mb-007_skel".
std::string threeDigits(std::int32_t id) {
  return StringUtil::decimalFormat("000", id);
}

}  // namespace

// Null is replaced by EMPTY, so the parts can read gachaData without a check. Overrides call this
// first, before they use gachaData.
void GachaUIBase::setup(const Ref<TaskQueue>& /*queue*/, const Ref<GachaData>& data) {
  gachaData = data ? data : GachaData::EMPTY();
}

MotionBanner::MotionBanner(Ref<SkeletonModel> model) : GachaUIBase(model), model_(std::move(model)) {}

void MotionBanner::setup(const Ref<TaskQueue>& queue, const Ref<GachaData>& data) {
  GachaUIBase::setup(queue, data);
  // The previous banner goes first, so that an entry without banners shows none.
  model_->finish();
  model_->setVisible(false);
  disposeBanners();
  const IntList ids = gachaData->motionBannerIds();
  // Sized before any load starts, so that each answer writes to the slot of its own index,
  // whatever the order of arrival.
  banners_.resize(ids.size());
  loading_ = 0;
  for (int i = 0; i < ids.size(); ++i) {
    const std::string name = "mb-" + threeDigits(ids[i]) + "_skel";
    queue->addTask(bind([this, i, name, done = queue->doneCallback()] {
      ++loading_;
      SkeletonModel::preload(name, bind([this, i, name, done](const SkeletonResource& resource) {
                               // The slots may have been cleared by disposeBanners while the load
                               // was under way; the result is then not stored.
                               if (static_cast<std::size_t>(i) < banners_.size()) banners_[i] = {name, resource};
                               if (--loading_ == 0) showMotionBanner(0);
                               done();
                             }));
    }));
  }
}

// Clears and hides the model before checking the index, so a missing banner or one without a
// skeleton leaves nothing visible. A valid one plays "start" once and then goes over to
// "start_loop".
void MotionBanner::showMotionBanner(int index) {
  model_->finish();
  model_->setVisible(false);
  if (index < 0 || static_cast<std::size_t>(index) >= banners_.size() || !banners_[index].skeletonData.skeleton) return;
  model_->setup(banners_[index].name, banners_[index].skeletonData);
  model_->show();
  model_->setVisible(true);
  model_->changeAnimation("start", true, bind([this] { model_->changeAnimation("start_loop"); }));
}

void MotionBanner::disposeBanners() {
  banners_.clear();
}

void MotionBanner::onDispose() {
  disposeBanners();
  model_->finish();
  GachaUIBase::onDispose();
}

ArrowButton::ArrowButton(Ref<Sprite> sprite, int step, SwipeFunc swipe)
    : GachaUIBase(std::move(sprite)), step_(step), swipe_(std::move(swipe)) {
  button_ = DisplayTreeUtil::get<ContainerButton>(*displaySprite, "btn_arrow");
  button_->addEventListener(Event::TRIGGERED, bind([this] {
                              // The arrow may still be on screen while "disappear" runs; shown_
                              // keeps a press in that time from turning the page.
                              if (shown_) swipe_(step_);
                            }));
  displaySprite->setVisible(false);
}

void ArrowButton::show() {
  shown_ = true;
  displaySprite->setVisible(true);
  button_->setTouchable(true);
  // shown_ is asked again when the tween ends: if hide was called during "appear", "loop" must not
  // start over the disappearing arrow.
  startTween("appear", true, bind([this] {
               if (shown_) startTween("loop", true);
             }));
}

void ArrowButton::hide() {
  shown_ = false;
  button_->setTouchable(false);
  startTween("disappear", true, bind([this] {
               // Likewise, a show during "disappear" keeps the sprite visible.
               if (!shown_) displaySprite->setVisible(false);
             }));
}

// Tells whether the button is enabled, not whether the arrow is shown. hide only takes away its
// touches, so this stays true for a hidden arrow unless setupForTutorial has disabled it.
bool ArrowButton::enabled() const {
  return button_->enabled();
}

PageSprite::PageSprite(const Ref<TaskQueue>& queue, Ref<Sprite> sprite) : GachaUIBase(std::move(sprite)) {
  for (int i = 0; i < MAX_DOTS; ++i) dots_[i] = DisplayTreeUtil::get<Image>(*displaySprite, "page" + std::to_string(i));
  // Both dot textures arrive through the queue and are null until then, which is why setup checks
  // the texture before using it.
  TextureCollector::loadTextureForTask(queue, "gacha0@pochi0", bind([this](const Ref<Texture>& t) { current_ = t; }));
  TextureCollector::loadTextureForTask(queue, "gacha0@pochi1", bind([this](const Ref<Texture>& t) { other_ = t; }));
  displaySprite->setVisible(false);
}

void PageSprite::setup(const Ref<TaskQueue>& queue, const Ref<GachaData>& data) {
  GachaUIBase::setup(queue, data);
  const int n = gachaData->length;
  // Dots are shown for 2 to 10 pages. A single page needs none, and more pages than dots could not
  // be told apart, so the whole sprite is hidden.
  if (n < 2 || n > MAX_DOTS) return displaySprite->setVisible(false);
  // The tweens are numbered from the smallest count: 2 pages use "pos0", 5 use "pos3" and 10 use
  // "pos8".
  TweenAnimator::startItself(displaySprite, "pos" + std::to_string(n - 2), true);
  for (int i = 0; i < MAX_DOTS; ++i) {
    dots_[i]->setVisible(i < n);
    const Ref<Texture>& texture = i == gachaData->index ? current_ : other_;
    if (i < n && texture) dots_[i]->setTexture(texture);
  }
  displaySprite->setVisible(true);
}

void BonusRateSprite::setup(const Ref<TaskQueue>& queue, const Ref<GachaData>& data) {
  GachaUIBase::setup(queue, data);
  const std::string text = gachaData->bonusRateText();
  // An entry without a bonus text plays "hide", since the sprite may still show the rate of the
  // previous page.
  if (text.empty()) return startTween("hide");
  DisplayTreeUtil::get<ColorTextField>(*displaySprite, "rate")->setText(text);
  startTween("show", true, bind([this] { startTween("move", true); }));
}

NumTicketUI::NumTicketUI(Ref<Sprite> sprite) : GachaUIBase(std::move(sprite)) {
  num_ = DisplayTreeUtil::get<ColorTextField>(*displaySprite, "num");
  caption_ = DisplayTreeUtil::get<ColorTextField>(*displaySprite, "caption");
  displaySprite->setVisible(false);
}

void NumTicketUI::setup(const Ref<TaskQueue>& queue, const Ref<GachaData>& data) {
  GachaUIBase::setup(queue, data);
  // Must come after the base setup, as refresh reads the count from gachaData. The caption, its
  // colour and the visibility depend on the entry alone and are set only here.
  refresh(queue);
  caption_->setText(gachaData->abbreviation());
  caption_->setOutlineColor(gachaData->captionOutlineColor());
  displaySprite->setVisible(gachaData->existsTicketSetting());
}

void NumTicketUI::refresh(const Ref<TaskQueue>& /*queue*/) {
  num_->setText(std::to_string(gachaData->numTicket()));
}

PlayButton::PlayButton(Ref<Sprite> sprite, int priceIndex, PlayFunc play)
    : GachaUIBase(std::move(sprite)), priceIndex_(priceIndex), play_(std::move(play)) {
  button_ = DisplayTreeUtil::get<ContainerButton>(*displaySprite, "button");
  label_ = DisplayTreeUtil::get<Image>(*button_, "label");
  icon_ = DisplayTreeUtil::get<Image>(*button_, "icon");
  num_ = DisplayTreeUtil::get<ColorTextField>(*button_, "num");
  button_->addEventListener(Event::TRIGGERED, bind(&PlayButton::press));
  button_->setVisible(false);
  // Hidden and disabled until update finds a price to show.
  button_->setEnabled(false);
}

void PlayButton::setup(const Ref<TaskQueue>& queue, const Ref<GachaData>& data) {
  GachaUIBase::setup(queue, data);
  // Forgets what was shown for the previous entry, so that update compares against -1 and not
  // against another gacha's values. refresh skips this and lets update keep what has not changed.
  state_ = -1;
  kind_ = -1;
  draws_ = -1;
  numPrice_ = -1;
  update(queue);
}

void PlayButton::refresh(const Ref<TaskQueue>& queue) {
  update(queue);
}

// Compares kind, number of prices, state and draws with the last values and touches only what
// differs, so a refresh does not load the same textures again.
void PlayButton::update(const Ref<TaskQueue>& queue) {
  const auto result = gachaData->getPayItemResult(priceIndex_);
  const auto last = gachaData->getLastPayItemResult(priceIndex_);
  // If nothing can be paid now, the last price is shown instead and the button is disabled. With
  // neither of them the button disappears.
  const auto& shown = result ? result : last;
  bool changed = false;

  const std::int32_t kind = shown ? shown->item.kind : -1;
  if (kind != kind_) {
    const std::string icon = payIconOf(kind);
    if (!icon.empty()) loadInto(queue, icon_, icon);
    kind_ = kind;
    changed = true;
  }
  const int numPrice = gachaData->numPrice();
  if (numPrice != numPrice_) {
    // The position depends on how many prices the gacha has: "pos0" for two or more, "pos1" for a
    // single one. With no price the sprite stays where it is.
    if (numPrice > 0) TweenAnimator::startItself(displaySprite, numPrice > 1 ? "pos0" : "pos1");
    numPrice_ = numPrice;
    changed = true;
  }
  const int state = result ? STATE_ENABLED : last ? STATE_DISABLED : STATE_NONE;
  // A new kind or number of prices also leads in here, though the state is the same, because the
  // text and the draw cache must follow.
  if (state != state_ || changed) {
    if (state == STATE_NONE) {
      button_->setVisible(false);
      button_->setEnabled(false);
    } else {
      num_->setText(StringUtil::replaceFirst(GameSetting::getUIText("gacha.play.price"), "%1",
                                             StringUtil::getNumStringCommas(GameSetting::getItemNum(shown->item))));
      button_->setVisible(true);
      button_->setEnabled(state == STATE_ENABLED);
      recache();
    }
    state_ = state;
  }
  const int draws = shown ? shown->num : 0;
  if (draws != draws_) {
    // One draw has a label of its own; any larger number, such as 10, shares the other. With 0
    // draws no label is loaded.
    if (draws > 0) loadInto(queue, label_, draws == 1 ? "gacha0@gacha0" : "gacha0@gacha1");
    draws_ = draws;
  }
}

void PlayButton::loadInto(const Ref<TaskQueue>& queue, const Ref<Image>& image, const std::string& name) {
  queue->addTask(bind([this, image, name, done = queue->doneCallback()] {
    // Counts the loads under way for this button. The icon and label can overlap, and the cache is
    // renewed when the count falls back to 0.
    ++loading_;
    TextureCollector::loadTexture(name, bind([this, image, done](const Ref<Texture>& texture) {
                                    image->setTexture(texture);
                                    if (--loading_ == 0) recache();
                                    done();
                                  }));
  }));
}

void PlayButton::recache() {
  // A hidden button is not cached; update calls this again after making it visible.
  if (!button_->visible()) return;
  button_->enableDrawCache(true, false, !gachaData->isPlayable());
}

void PlayButton::press() {
  // Asks about the gacha as a whole and not this button's price. The scene looks the price up
  // again by priceIndex_ before it opens the confirmation.
  if (gachaData->isPlayable()) return play_(gachaData->id(), priceIndex_);
  MessageDialog::show(MessageDialog::TYPE_MESSAGE, GameSetting::getUIText("message.gacha.play.limit"), {});
}

GachaView::GachaView(const Ref<TaskQueue>& queue, Ref<Sprite> topSprite, Ref<Sprite> buttonGroup,
                     Ref<ContainerButton> listButton, PlayFunc playGachaFunc, Action showGachaListFunc,
                     SwipeFunc swipeGachaViewFunc)
    : GachaUIBase(std::move(topSprite)),
      buttonGroup_(std::move(buttonGroup)),
      listButton_(std::move(listButton)),
      swipeFunc_(std::move(swipeGachaViewFunc)) {
  const Sprite& top = *displaySprite;
  information_ = DisplayTreeUtil::get<ColorTextField>(top, "information");
  banner_ = make<MotionBanner>(DisplayTreeUtil::get<SkeletonModel>(top, "skeletonModel"));
  // The step is what a press passes on: -1 for the page before, 1 for the page after. The play
  // buttons below carry 0 and 1 in the same way, as their price index.
  arrows_[0] = make<ArrowButton>(DisplayTreeUtil::get<Sprite>(top, "arrowLeftSprite"), -1, swipeFunc_);
  arrows_[1] = make<ArrowButton>(DisplayTreeUtil::get<Sprite>(top, "arrowRightSprite"), 1, swipeFunc_);
  pages_ = make<PageSprite>(queue, DisplayTreeUtil::get<Sprite>(top, "pageSprite"));
  bonus_ = make<BonusRateSprite>(DisplayTreeUtil::get<Sprite>(top, "rateUpSprite"));
  tickets_ = make<NumTicketUI>(DisplayTreeUtil::get<Sprite>(top, "gachaTicketNum"));
  playButtons_[0] = make<PlayButton>(DisplayTreeUtil::get<Sprite>(*buttonGroup_, "btn_gacha0"), 0, playGachaFunc);
  playButtons_[1] = make<PlayButton>(DisplayTreeUtil::get<Sprite>(*buttonGroup_, "btn_gacha1"), 1, playGachaFunc);
  listButton_->addEventListener(Event::TRIGGERED, bindStatic([showGachaListFunc] { showGachaListFunc(); }));

  displaySprite->setTouchable(true);
  swipe_ = make<SwipeGesture>(*displaySprite);
  // Only the speed decides.
  swipe_->setMinOffset(std::numeric_limits<std::int32_t>::max());
  swipe_->setMinVelocity(8 * Window::dpi() / 6 / 500);
  swipe_->addEventListener(Gesture::RECOGNIZED, bind(&GachaView::onSwipe));
}

void GachaView::onSwipe() {
  const Point offset = swipe_->offset();
  // A swipe must be more horizontal than vertical: (-120, 30) passes and, going left, asks for the
  // next page with 1. (40, -90) is ignored, as is an exact diagonal.
  if (std::abs(offset.x) <= std::abs(offset.y)) return;
  // The lock is held during a page change, so a swipe cannot interrupt it. With both arrows
  // disabled, as in the tutorial, swiping is off as well.
  if (Engine::isTouchInputLocked() || !(arrows_[0]->enabled() || arrows_[1]->enabled())) return;
  swipeFunc_(offset.x < 0 ? 1 : -1);
}

void GachaView::setup(const Ref<TaskQueue>& queue, const Ref<GachaData>& data) {
  GachaUIBase::setup(queue, data);
  banner_->setup(queue, gachaData);
  pages_->setup(queue, gachaData);
  bonus_->setup(queue, gachaData);
  tickets_->setup(queue, gachaData);
  for (const auto& button : playButtons_) button->setup(queue, gachaData);
  information_->setText(gachaData->information());
  // Hidden until start, which brings them back only if there is more than one page.
  for (const auto& arrow : arrows_) arrow->hide();
}

void GachaView::setupForTutorial() {
  for (const auto& arrow : arrows_) arrow->button()->setEnabled(false);
}

void GachaView::start() {
  const bool several = gachaData->length > 1;
  for (const auto& arrow : arrows_) several ? arrow->show() : arrow->hide();
}

void GachaView::refresh(const Ref<TaskQueue>& queue) {
  // Leaves the banner, dots and arrows alone: the entry is the same, and only what it costs and
  // what the player holds may differ.
  tickets_->refresh(queue);
  for (const auto& button : playButtons_) button->refresh(queue);
}

void GachaView::setVisible(bool visible) {
  // The buttons live in a sprite of their own, so both must be switched together.
  displaySprite->setVisible(visible);
  buttonGroup_->setVisible(visible);
}

void GachaView::startTween(std::string_view name, bool once, const TweenCallback& callback) {
  if (tweenLocked) return;
  TweenAnimator::startItself(buttonGroup_, name, once);
  // Both sprites play the tween, but the callback is tied to the top one so that it runs once. If
  // no tween starts there, it is called at once, or a page change waiting for it would never go
  // on.
  if (!TweenAnimator::startItself(displaySprite, name, once, callback) && callback) callback(*displaySprite);
}

void GachaView::onDispose() {
  // The parts are disposed before the base, and the gesture first, so that no swipe reaches a view
  // being taken down.
  if (swipe_) swipe_->dispose();
  banner_->dispose();
  for (const auto& arrow : arrows_) arrow->dispose();
  pages_->dispose();
  bonus_->dispose();
  tickets_->dispose();
  for (const auto& button : playButtons_) button->dispose();
  GachaUIBase::onDispose();
}

}  // namespace vyx
