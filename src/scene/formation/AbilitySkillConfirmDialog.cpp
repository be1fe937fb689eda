#include "scene/formation/AbilitySkillConfirmDialog.h"

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "layout/SpriteExtractor.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "net/HttpConnector.h"
#include "platform/controls/scroll/ScrollContainer.h"
#include "platform/display/Image.h"
#include "platform/display/gestures/SwipeGesture.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/SkillRecords.h"
#include "scene/formation/AbilityRow.h"
#include "scene/formation/SkillItem.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundEffectConstants.h"
#include "sound/SoundManager.h"
#include "ui/book/AbilityCalculatdInfoCallout.h"
#include "ui/book/BookInfoTabs.h"

namespace vyx {
namespace {

using Requests = VyxServletConstants;

constexpr double SHOW_DELAY = 0.2;
constexpr double ROW_GAP = 4;
/// Room at the left of the abilities, and as much at the right.
constexpr double ABILITY_LEFT = 20;
constexpr double PAGE_SECONDS = 0.5;
constexpr std::uint32_t DOT = 0x6C7680;
constexpr std::uint32_t CHOSEN_DOT = 0x80FF00;

}  // namespace

Ref<AbilitySkillConfirmDialog> AbilitySkillConfirmDialog::show(IntList keys, std::int32_t deckLevel, std::int32_t job,
                                                               const Ref<BaseScene>& cachedScene) {
  Ref<AbilitySkillConfirmDialog> dialog = cachedScene.as<AbilitySkillConfirmDialog>();
  if (dialog && dialog->isPermanentScene()) {
    dialog->keys_ = std::move(keys);
    dialog->deckLevel_ = deckLevel;
    dialog->job_ = job;
  } else {
    dialog = make<AbilitySkillConfirmDialog>(std::move(keys), deckLevel, job);
  }
  Engine::pushScene(dialog, TransitionEffect::TYPE_NONE, true);
  return dialog;
}

AbilitySkillConfirmDialog::AbilitySkillConfirmDialog(IntList keys, std::int32_t deckLevel, std::int32_t job)
    : BaseScene(TYPE_CAPTURED_COVER), keys_(std::move(keys)), deckLevel_(deckLevel), job_(job) {}

double AbilitySkillConfirmDialog::calculatePower(const AbilityInfo& info) {
  return info.totalPower();
}

/// An answer that is no array counts as none, and leaves the abilities page empty.
void AbilitySkillConfirmDialog::requestAbilities(const Ref<TaskQueue>& queue) {
  queue->addTask(bind([this, done = queue->doneCallback()] {
    HttpConnector::main().sendRequest(PacketUtil::createWithInt(Requests::GENERAL_GET_SUM_ABILITY, keys_.vector()),
                                      bind([this, done](const Value& answer) {
                                        abilityInfoArray_ = answer.isObjectArray() ? answer.items() : ValueList();
                                        done();
                                      }));
  }));
}

void AbilitySkillConfirmDialog::setupProgress(const ProgressCallback& onProgress) {
  prepare_ = make<TaskQueue>();
  Engine::setupLayoutForTask(prepare_, "_AbilityListItem",
                             bind([this](const Ref<BuiltLayout>& layout) { abilityRow_ = layout; }));
  Engine::setupLayoutForTask(prepare_, "_SkillOption",
                             bind([this](const Ref<BuiltLayout>& layout) { skillRow_ = layout; }));
  requestAbilities(prepare_);
  for (std::size_t type = 0; type < statusEffectTextures_.size(); ++type) {
    TextureCollector::loadTextureForTask(
        prepare_, "statusEffect0@image" + std::to_string(type),
        bind([this, type](const Ref<Texture>& texture) { statusEffectTextures_[type] = texture; }));
  }
  Engine::setupLayoutForTask(queue, "_AbilityListCallout", bind([this](const Ref<BuiltLayout>& layout) {
                               callout_ = make<AbilityCalculatdInfoCallout>(layout->root());
                             }));
  prepare_->registerOnProgress(bind([this, onProgress](double ratio) {
    if (ratio < 1) return;
    Engine::setupLayoutForTask(queue, "AbilityListLayout",
                               bind([this](const Ref<BuiltLayout>& layout) { bindLayout(*layout); }));
    queue->registerOnProgress(bind([this](double done) {
      if (done >= 1) scenePermanent = true;
    }));
    queue->startTask(onProgress);
  }));
  prepare_->startTask();
}

void AbilitySkillConfirmDialog::setupProgressForPermanent(const ProgressCallback& onProgress) {
  root_->setVisible(false);
  closing_ = false;
  const auto again = make<TaskQueue>();
  requestAbilities(again);
  again->registerOnProgress(bind([this, onProgress](double ratio) {
    if (ratio < 1) return;
    buildSkillRows();
    buildAbilityRows();
    onProgress(1);
  }));
  again->startTask();
  prepare_ = again;
}

void AbilitySkillConfirmDialog::bindLayout(const BuiltLayout& layout) {
  root_ = layout.root();
  layout.get("btn_back")->addEventListener(Event::TRIGGERED, bind(&AbilitySkillConfirmDialog::close));
  title_ = layout.get<ColorTextField>("title_text");
  title_->setText(GameSetting::getUIText("abilityandskill.dialog.title_skill"));
  pages_ = layout.get<ScrollContainer>("list");
  pages_->setSnapToPages(true);
  pages_->setHasElasticEdges(false);
  pages_->setHorizontalScrollPolicy(ScrollPolicy::Off);
  pages_->setVerticalScrollPolicy(ScrollPolicy::Off);
  pages_->setScrollBarDisplayMode(ScrollBarDisplayMode::None);
  pages_->addEventListener(Scroller::SCROLL_START, bind([this] { callout_->close(); }));
  skillPage_ = layout.get<ScrollContainer>("page0");
  abilityPage_ = layout.get<ScrollContainer>("page1");
  abilityPage_->setScrollBarDisplayMode(ScrollBarDisplayMode::FixedFloat);
  const auto indicator = layout.get<Sprite>("pageIndicator");
  indicator->setTouchable(false);
  for (const char* dot : {"dot0", "dot1"}) pageDots_.push_back(DisplayTreeUtil::get(*indicator, dot));
  // On the pages themselves, so that their rows still take taps.
  swipe_ = make<SwipeGesture>(*pages_);
  swipe_->addEventListener(Gesture::RECOGNIZED,
                           bind([this] { changePage(swipe_->offsetX() > 0 ? STATE_SKILL : STATE_ABILITY); }));
  buildSkillRows();
  buildAbilityRows();
  changePage(currentState_);
  pages_->scrollToPageIndex(currentState_, 0, 0);
  root_->setVisible(false);
  addChild(root_);
}

/// Rows are kept by place, so that one whose book and marks stay is not drawn again.
void AbilitySkillConfirmDialog::buildSkillRows() {
  const auto extractor = SpriteExtractor::forGross(skillRow_->object, skillRow_);
  std::size_t placed = 0;
  double y = ROW_GAP;
  for (int slot = 0; slot < keys_.size(); ++slot) {
    const Ref<BookData> book = keys_[slot] >= 0 ? UserDataWrapper::wrapper().getBook(keys_[slot]) : nullptr;
    if (!book || !GameSetting::getBook(book->bookId)) continue;
    if (placed == skillRows_.size())
      skillRows_.push_back(make<SkillItem>(extractor->duplicateAll<Sprite>(), statusEffectTextures_));
    const Ref<SkillItem>& row = skillRows_[placed++];
    row->update(book, slot, deckLevel_, job_);
    const Rect size = row->getDisplaySprite()->getBounds(row->getDisplaySprite().get());
    const Ref<Image>& picture = row->picture();
    picture->setPosition((skillPage_->width() - size.right() * SkillItem::SCALE) / 2, y);
    y += size.bottom() * SkillItem::SCALE + ROW_GAP;
    skillPage_->addChild(picture);
  }
  for (std::size_t i = placed; i < skillRows_.size(); ++i) skillRows_[i]->dispose();
  skillRows_.resize(placed);
  skillPage_->readjustLayout();
}

/// Every row shows a picture of the one row tree; rows are kept by place and filled again.
void AbilitySkillConfirmDialog::buildAbilityRows() {
  const Ref<Sprite> tree = abilityRow_->root();
  const Rect size = tree->getBounds(tree.get());
  // Two to a line, shrunk where two would not fit within the page's margins.
  const double scale = std::min(1.0, (abilityPage_->width() - 2 * ABILITY_LEFT - ROW_GAP) / (2 * size.width));
  const double left = ABILITY_LEFT;
  std::size_t placed = 0;
  for (int i = 0; i < abilityInfoArray_.size(); ++i) {
    const auto info = abilityInfoArray_[i].as<AbilityInfo>();
    if (!info || !info->ability) continue;
    if (placed == abilityRows_.size()) {
      const auto made = make<AbilityRow>(tree);
      made->addEventListener(Event::TRIGGERED, bind([this, anchor = Weak<AbilityRow>(made)] {
                               if (const Ref<AbilityRow> row = anchor.lock())
                                 callout_->show(row, abilityInfoArray_, row->index());
                             }));
      abilityRows_.push_back(made);
    }
    const Ref<AbilityRow>& row = abilityRows_[placed];
    row->setScale(scale);
    row->setPosition(left + (placed % 2) * (size.width * scale + ROW_GAP),
                     ROW_GAP + (placed / 2) * (size.height * scale + ROW_GAP));
    row->setAbility(info, i);
    abilityPage_->addChild(row);
    ++placed;
  }
  for (std::size_t i = placed; i < abilityRows_.size(); ++i) abilityRows_[i]->removeFromParent(true);
  abilityRows_.resize(placed);
  abilityPage_->readjustLayout();
}

void AbilitySkillConfirmDialog::changePage(int page) {
  // The page shown has the full dot, the other the smaller one.
  for (std::size_t i = 0; i < pageDots_.size(); ++i) {
    const Ref<Image> dot = pageDots_[i].as<Image>();
    if (!dot) continue;
    const bool chosen = static_cast<int>(i) == page;
    dot->setColor(chosen ? CHOSEN_DOT : DOT);
    TextureCollector::loadTexture(chosen ? "deck0@pageIndicator0" : "deck0@pageIndicator1",
                                  bind([dot](const Ref<Texture>& texture) { dot->setTexture(texture); }));
  }
  callout_->close();
  pages_->scrollToPageIndex(page, 0, PAGE_SECONDS);
  if (page == currentState_) return;
  currentState_ = page;
  title_->setText(GameSetting::getUIText(page == STATE_SKILL ? "abilityandskill.dialog.title_skill"
                                                             : "abilityandskill.dialog.title_ability"));
  SoundManager::playEffect(SoundEffectConstants::MATCHING_ENTRY);
}

void AbilitySkillConfirmDialog::addedToContainer() {
  juggler->delayCall(bind([this] {
                       root_->setVisible(true);
                       TweenAnimator::startItself(root_, "show");
                     }),
                     SHOW_DELAY);
}

void AbilitySkillConfirmDialog::close() {
  if (closing_) return;
  closing_ = true;
  callout_->close();
  if (!TweenAnimator::startItself(root_, "hide", false, bind([this] { Engine::popScene(this); })))
    Engine::popScene(this);
}

void AbilitySkillConfirmDialog::onDispose() {
  for (const auto& row : skillRows_) row->dispose();
  for (const auto& row : abilityRows_) row->removeFromParent(true);
  if (abilityRow_) abilityRow_->root()->dispose();
  if (callout_) callout_->dispose();
  if (swipe_) swipe_->dispose();
  BaseScene::onDispose();
}

}  // namespace vyx
