/*
 * Builds one row per skill book and keeps rows and books as two vectors in which the same index
 * means the same skill. Each layout callback puts its row in the slot of its deck index; the
 * callback that completes the count sorts both vectors together and fills the scroll container.
 * Until then a slot may be null, which is why the loops over the rows check for it. Rows of used
 * skills are detached from the container but stay in the vectors, so the pairing holds.
 */
#include "scene/quest/ui/SkillListUI.h"

#include <algorithm>
#include <numeric>

#include "data/master/GameSetting.h"
#include "layout/LayoutLoader.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/controls/scroll/ScrollContainer.h"
#include "platform/display/input/TouchEvent.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/model/SkillBook.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "sorv/text/PartialBitmapFont.h"

namespace vyx {
namespace {

// The position is the difficulty number passed to getCorrectCountDifficulty, and the name is the
// layout group that shows the count: 0 fills "easy", 3 fills "loco". The order must not change on
// one side alone.
constexpr std::array<std::string_view, 4> DIFFICULTY_GROUPS = {"easy", "fine", "hard", "loco"};

}  // namespace

SkillListUI::SkillListUI(Ref<Sprite> display, QuestSceneControl* control) : QuestUIBase(std::move(display), control) {
  const Sprite& root = *displaySprite;
  container = DisplayTreeUtil::get<ScrollContainer>(root, "skillOptionContainer");
  // The layout shows one sample row in the list; the real ones replace it.
  while (container->viewPort().numChildren() > 0) {
    // Removing a child moves the next one to index 0, so the loop takes index 0 until none is
    // left.
    const Ref<DisplayObject> sample = container->viewPort().getChildAt(0);
    sample->removeFromParent();
    sample->dispose();
  }
  informationSprite = DisplayTreeUtil::get<Sprite>(root, "informationSprite");
  information = DisplayTreeUtil::get<ColorTextField>(*informationSprite, "information");
  status = DisplayTreeUtil::get<Sprite>(root, "status");
  quad = DisplayTreeUtil::get<DisplayObject>(root, "quad");
  // The quad takes touches only while the list is open; showSkillList turns this on.
  quad->setTouchable(false);
  quad->addEventListener(TouchEvent::TOUCH, bind(&SkillListUI::onQuadTouch));
  displaySprite->setVisible(false);
}

void SkillListUI::initSkillBooks(const std::vector<Ref<SkillBook>>& skillBooks) {
  // All slots exist before the first layout arrives, so the callbacks may come in any order. With
  // no books no callback comes, and the list stays empty.
  rows.assign(skillBooks.size(), nullptr);
  books = skillBooks;
  built = 0;
  for (std::size_t i = 0; i < skillBooks.size(); ++i) {
    const auto index = static_cast<std::int32_t>(i);
    LayoutLoader::setupLayout(std::string(ROW_LAYOUT),
                              bind([this, index, book = skillBooks[i], total = skillBooks.size()](
                                       const Ref<BuiltLayout>& layout) { addRow(index, book, layout, total); }));
  }
}

void SkillListUI::addRow(std::int32_t index, const Ref<SkillBook>& book, const Ref<BuiltLayout>& layout,
                         std::size_t total) {
  // A layout that arrives after the control has gone, or after onDispose has emptied the books, is
  // dropped.
  if (!control || books.size() != total) return;
  const QuestUILayer& layer = control->getUILayer();
  auto row = make<SkillUI>(layout->root(), layer.getStatusEffectTextures(), index);
  // Each row is given the font of the rows before it and hands back the one to pass on, so the
  // rows share one font.
  sharedFont = row->createAndRegisterBitmaptFont(sharedFont);
  rows[static_cast<std::size_t>(index)] = row;
  const Ref<PlayerModel> me = control->getMyPlayerModel();
  SkillUI::SkillInfo info{book->getBookDef(), book->getSkillDef()};
  if (me) {
    // The player model is asked by deck index. This works here because the rows are still in deck
    // order; after sortAndShow a row's position no longer tells its deck index.
    info.powerPercent = me->getSkillPowerPercent(index);
    info.jobMismatch = me->isSkillJobMismatch(index);
    info.levelShortage = me->getSkillBookLevel(index) < me->getDeckLevel();
  }
  row->initSkillInfo(info);
  row->updateSkillConditionText(conditionOf(*book));
  // With three books the third callback sorts, whichever book it belongs to.
  if (++built == total) sortAndShow();
}

void SkillListUI::sortAndShow() {
  // Highest skill point first; rows of equal points keep the deck's order, and each row stays beside its book.
  std::vector<std::size_t> order(rows.size());
  // Positions are sorted instead of the rows, so that one order can be applied to both vectors.
  // Points of 5, 9 and 5 give the order 1, 0, 2.
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [this](std::size_t a, std::size_t b) { return rows[a]->skillPoint > rows[b]->skillPoint; });
  std::vector<Ref<SkillUI>> sortedRows;
  std::vector<Ref<SkillBook>> sortedBooks;
  for (const std::size_t at : order) {
    sortedRows.push_back(rows[at]);
    sortedBooks.push_back(books[at]);
  }
  rows = std::move(sortedRows);
  books = std::move(sortedBooks);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!books[i]->isUsedSkill()) container->addChild(rows[i]->getDisplaySprite());
  }
}

// The three flags are, in order: the skill can be used now, skill points are still lacking, and
// correct answers (in total or in a row) are still lacking.
SkillUI::Condition SkillListUI::conditionOf(const SkillBook& book) const {
  return {book.isCharged() && !book.isUsedSkill(), book.getRemainingSkillPoint() > 0,
          book.getRemainingCorrectCount() > 0 || book.getRemainingConsecutiveCorrectCount() > 0};
}

void SkillListUI::updateConditions() {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i]) continue;
    if (books[i]->isUsedSkill()) {
      // Only the display leaves the list; erasing the row would shift it against its book.
      rows[i]->getDisplaySprite()->removeFromParent();
    } else {
      rows[i]->updateSkillConditionText(conditionOf(*books[i]));
    }
  }
}

void SkillListUI::showSkillList(bool chargedSkill, SkillUI::Triggered triggered) {
  TweenAnimator::startItself(displaySprite, "appear");
  const Ref<PlayerModel> me = control->getMyPlayerModel();
  // Without a player model the player counts as not alive, and the list shows the "died" line.
  const bool alive = me && me->isAlive();
  if (chargedSkill && alive) {
    informationSprite->setVisible(false);
  } else {
    informationSprite->setVisible(true);
    information->setText(GameSetting::getUIText(alive ? "skilllist.info.notcharged" : "skilllist.info.died"));
    TweenAnimator::startItself(informationSprite, "show");
  }
  displaySprite->setVisible(true);
  shown = true;
  for (const Ref<SkillUI>& row : rows) {
    if (row) row->setTriggeredCallback(triggered);
  }
  if (me) {
    setNumber("skillpoint", me->getSkillPoint());
    setNumber("correctnum", me->getCorrectCount());
    setNumber("chaincorrectnum", me->getConsecutiveCorrectCount());
    for (std::size_t d = 0; d < DIFFICULTY_GROUPS.size(); ++d) {
      const auto group = DisplayTreeUtil::get<Sprite>(*displaySprite, DIFFICULTY_GROUPS[d]);
      DisplayTreeUtil::get<ColorTextField>(*group, "num")
          ->setText(std::to_string(me->getCorrectCountDifficulty(static_cast<std::int32_t>(d))));
    }
  }
  quad->setTouchable(true);
}

void SkillListUI::setNumber(std::string_view name, std::int32_t value) {
  DisplayTreeUtil::get<ColorTextField>(*status, name)->setText(std::to_string(value));
}

// Touches are switched off before the layer is told to hide the list, so one tap asks for it once.
void SkillListUI::onQuadTouch(Event& event) {
  if (!quad->touchable() || !event.as<TouchEvent>().getTouch(*quad, TouchPhase::Began)) return;
  quad->setTouchable(false);
  if (control) control->getUILayer().hideSkillList();
}

void SkillListUI::hideSkillList() {
  quad->setTouchable(false);
  TweenAnimator::startItself(displaySprite, "disappear", false, bind([this](DisplayObject&) {
                               displaySprite->setVisible(false);
                               // The list still counts as shown while it is disappearing; the flag
                               // falls when the tween ends.
                               shown = false;
                             }));
}

// The text depends only on disabledSkill and is the same for whichever row was pressed.
void SkillListUI::showFailure(std::int32_t /*index*/, bool disabledSkill) {
  informationSprite->setVisible(true);
  TweenAnimator::startItself(informationSprite, "notpress");
  information->setText(GameSetting::getUIText(disabledSkill ? "skilllist.info.disabled" : "skilllist.info.notpress"));
  TweenAnimator::startItself(informationSprite, "show");
  TweenAnimator::startItself(informationSprite, "notpress");
}

void SkillListUI::disableOtherListItems(const std::vector<std::int32_t>& enableList) {
  for (const Ref<SkillUI>& row : rows) {
    if (!row) continue;
    // Rows are matched by book id and not by position, so the sorting does not matter; two rows of
    // the same book are enabled together.
    const bool enabled = std::find(enableList.begin(), enableList.end(), row->bookId) != enableList.end();
    row->buttonSprite->setEnableWithDrawCache(enabled);
  }
}

void SkillListUI::onDispose() {
  for (const Ref<SkillUI>& row : rows) {
    if (row) row->dispose();
  }
  rows.clear();
  books.clear();
  // The shared font goes after the rows that use it have been disposed.
  if (sharedFont) PartialBitmapFont::unregisterBitmapFont(sharedFont, true);
  sharedFont = nullptr;
  QuestUIBase::onDispose();
}

}  // namespace vyx
