/*
 * Animates the experience that the deck's books gained, then shows the deck's new totals if a main
 * book rose a level. `setup` fills `books`, keyed by a book's unique key, with the old level, the
 * old gauge and the distance to run. Each frame `onEnterFrame` moves the unfinished slots on, and
 * `finishAnimation` puts a slot on its exact final values. When the last slot is finished,
 * `setupStatus` starts the totals and `showStatusArrow` marks those that grew; without a main
 * level-up, `setupStatus` sets `done` at once. A touch only cuts the gauges short.
 */
#include "scene/quest/result/ExpPanel.h"

#include <algorithm>
#include <cmath>

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/player/BookPart.h"
#include "layout/BookImageCreator.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "runtime/EngineCore.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/GeneralGauge.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundManager.h"

namespace vyx {

ExpPanel::ExpPanel(Ref<Sprite> sprite, QuestSceneControl& control, ResultPhase& phase, ResultTouchField& touchableField,
                   Action callback)
    : PanelBase(std::move(sprite), control, phase, touchableField, std::move(callback)) {
  for (int i = 0; i < NUM_MAIN; ++i) {
    mainDeckSpriteList.push_back(DisplayTreeUtil::get<Sprite>(*displaySprite, "main" + std::to_string(i)));
  }
  for (int i = 0; i < NUM_SLOTS - NUM_MAIN; ++i) {
    subDeckSpriteList.push_back(DisplayTreeUtil::get<Sprite>(*displaySprite, "sub" + std::to_string(i)));
  }
  statusSprite = DisplayTreeUtil::get<Sprite>(*displaySprite, "status");
  // Entry 0 is the deck level and the others follow. The order must match what `totalsOf` returns,
  // since texts, arrows and totals are read by the same index.
  statusTextList.push_back(DisplayTreeUtil::get<ColorTextField>(*statusSprite, "deckLevel"));
  statusArrowList.push_back(DisplayTreeUtil::get<Image>(*statusSprite, "deckArrow"));
  for (int i = 0; i < NUM_STATUS - 1; ++i) {
    statusTextList.push_back(DisplayTreeUtil::get<ColorTextField>(*statusSprite, "statusText" + std::to_string(i)));
    statusArrowList.push_back(DisplayTreeUtil::get<Image>(*statusSprite, "statusArrow" + std::to_string(i)));
  }
}

// Slots count the main books first, then the sub books, so slot `NUM_MAIN` is the first sub
// sprite.
Ref<Sprite> ExpPanel::slotSprite(int index) const {
  return index < NUM_MAIN ? mainDeckSpriteList[static_cast<std::size_t>(index)]
                          : subDeckSpriteList[static_cast<std::size_t>(index - NUM_MAIN)];
}

// A slot whose book has no earlier state is treated as empty. After `onDispose` clears `books`
// this is false for every slot, which keeps `updateAnimation` from using parts that are no longer
// there.
bool ExpPanel::showsBook(int index) const {
  const Ref<BookData> book = resultData().getUpdatedBook(index);
  return book && books.contains(book->uniqueKey) && resultData().getLastBook(book->uniqueKey);
}

void ExpPanel::setup(const Ref<TaskQueue>& queue) {
  const ResultInfo& info = resultData();
  for (int i = 0; i < NUM_SLOTS; ++i) {
    const Ref<BookData> book = info.getUpdatedBook(i);
    if (!book) continue;
    const Ref<Sprite> parts = DisplayTreeUtil::get<Sprite>(*slotSprite(i), "BookSprite");
    BookParts& entry = books[book->uniqueKey];
    entry.bookImage = DisplayTreeUtil::get<Image>(*parts, "book");
    entry.levelValueText = DisplayTreeUtil::get<ColorTextField>(*parts, "level");
    entry.getPointText = DisplayTreeUtil::get<ColorTextField>(*parts, "getPoint");
    entry.expGauge = DisplayTreeUtil::get<GeneralGauge>(*parts, "gauge");
    entry.levelUpSprite = DisplayTreeUtil::get<Sprite>(*parts, "lvup");
    const Ref<BookData> last = info.getLastBook(book->uniqueKey);
    // The entry already exists but its level fields stay unset; `showsBook` rejects such a book by
    // this same test.
    if (!last) continue;
    if (const Ref<BookDef> def = GameSetting::getBook(book->bookId)) {
      // The image and the callback are captured by value, so the icon can arrive without touching
      // the panel. The task counts as done only once the texture is set.
      queue->addTask(bind([image = entry.bookImage, def, done = queue->doneCallback()] {
        BookImageCreator::createIconTexture(def, bindStatic([image, done](const Ref<Texture>& texture) {
                                              image->setTexture(texture);
                                              done();
                                            }));
      }));
    }
    entry.levelValueText->setText(std::to_string(last->level));
    entry.getPointText->setText(
        StringUtil::replaceFirst(GameSetting::getUIText("add.mark"), "%1",
                                 StringUtil::getNumStringCommas(static_cast<double>(info.getExpOf(book->uniqueKey)))));
    entry.expGauge->setPercent(BookPart::getExpRate(*last));
    // Counted in full gauges: from level 5 at 0.75 to level 7 at 0.25 it is 2 - 0.5 = 1.5.
    const double distance = (book->level - last->level) + (BookPart::getExpRate(*book) - BookPart::getExpRate(*last));
    entry.getExpRate = entry.restExpRate = distance;
    entry.lastLevel = entry.level = last->level;
    entry.isAlreadyMaxLevel = BookPart::isMaxLevel(*last);
    if (i < NUM_MAIN && book->level > last->level) isLevelUpForMainBook = true;
  }
  // The deck's totals stand only when a main book rose a level. Without them the panel ends below the sub books, and
  // leaves no empty band where their row would stand; the page below comes up by as much.
  if (!isLevelUpForMainBook) {
    double bottom = 0;
    for (const Ref<Sprite>& slot : subDeckSpriteList) {
      bottom = std::max(bottom, slot->getBounds(displaySprite.get()).bottom());
    }
    // As far below the books as the books stand from the panel's side.
    if (const Ref<DisplayObject> plate = DisplayTreeUtil::find(*displaySprite, "mat")) {
      plate->setHeight(bottom + mainDeckSpriteList.front()->x());
    }
    // The totals' texts and arrows stay referenced, but `setupStatus` returns before using them
    // while `isLevelUpForMainBook` is false.
    statusSprite->removeFromParent();
  }
}

void ExpPanel::show() {
  PanelBase::show();
  for (int i = 0; i < NUM_SLOTS; ++i) {
    if (showsBook(i)) continue;
    const Ref<Sprite> slot = slotSprite(i);
    TweenAnimator::startItself(DisplayTreeUtil::get(*slot, "empty"), "empty", true);
    TweenAnimator::startItself(DisplayTreeUtil::get(*slot, "BookSprite"), "empty", true);
  }
}

void ExpPanel::onEnterFrame() {
  for (int i = 0; i < NUM_SLOTS; ++i) {
    if (!finishAnimationFlags[static_cast<std::size_t>(i)]) updateAnimation(i);
  }
  PanelBase::onEnterFrame();
}

void ExpPanel::updateAnimation(int index) {
  if (!showsBook(index)) return finishAnimation(index);
  BookParts& entry = books[resultData().getUpdatedBook(index)->uniqueKey];
  if (entry.isAlreadyMaxLevel) return finishAnimation(index);
  if (!entry.gaugeUpStarted) {
    entry.gaugeUpStarted = true;
    SoundManager::playEffect("gauge_up", 0, 0, {}, 0.6);
  }
  // The distance is spread over the same time for every book, so a larger gain runs faster and the
  // gauges end at about the same moment.
  double step = entry.getExpRate * EngineCore::elapsed / EXP_GAUGE_ANIMATION_TIME;
  entry.restExpRate -= step;
  bool ended = false;
  if (entry.restExpRate <= 0) {
    // The rest is now negative by the overshoot: with 0.10 left and a step of 0.15 it is -0.05,
    // which cuts the step back to 0.10.
    step += entry.restExpRate;
    ended = true;
  }
  const double value = entry.expGauge->percent() + step;
  // Crossing the top raises the shown level by one, and the gauge keeps the fraction: 0.95 + 0.15
  // gives 1.10, so it goes on from 0.10.
  if (value >= 1) {
    SoundManager::playEffect("archive_levelup");
    TweenAnimator::startItself(entry.levelUpSprite, "show");
    entry.levelValueText->setText(std::to_string(++entry.level));
    shownLevelUpFlags[static_cast<std::size_t>(index)] = 1;
  }
  entry.expGauge->setPercent(value - std::floor(value));
  if (ended || touch) finishAnimation(index);
}

// Writes the final values outright, so neither rounding in the steps nor a run cut short shows in
// the result. A book at its maximum level gets a full gauge.
void ExpPanel::finishAnimation(int index) {
  if (showsBook(index)) {
    const Ref<BookData> book = resultData().getUpdatedBook(index);
    BookParts& entry = books[book->uniqueKey];
    entry.expGauge->setPercent(BookPart::isMaxLevel(*book) ? 1 : BookPart::getExpRate(*book));
    entry.levelValueText->setText(std::to_string(book->level));
    // Plays the level-up that the run has not shown, for instance after a touch; the flag keeps it
    // from playing twice.
    if (book->level > entry.lastLevel && !shownLevelUpFlags[static_cast<std::size_t>(index)]) {
      SoundManager::playEffect("archive_levelup");
      TweenAnimator::startItself(entry.levelUpSprite, "show");
    }
  }
  finishAnimationFlags[static_cast<std::size_t>(index)] = 1;
  if (std::ranges::all_of(finishAnimationFlags, [](int flag) { return flag != 0; })) setupStatus();
}

// Gives the deck level as an average, rounded down, and the other four as sums: levels 10, 11, 12
// and 14 make 47 / 4 = 11. A book without a status counts only towards the level. An empty list
// gives zeros and skips the division.
std::array<std::int64_t, ExpPanel::NUM_STATUS> ExpPanel::totalsOf(const std::vector<Ref<BookData>>& list) {
  std::array<std::int64_t, NUM_STATUS> totals{};
  for (const Ref<BookData>& book : list) {
    totals[0] += book->level;
    if (!book->status) continue;
    totals[1] += book->status->maxHp;
    totals[2] += book->status->atk;
    totals[3] += book->status->def;
    totals[4] += book->status->mnd;
  }
  if (!list.empty()) totals[0] /= static_cast<std::int64_t>(list.size());
  return totals;
}

void ExpPanel::setupStatus() {
  if (statusStarted) return;
  statusStarted = true;
  if (!isLevelUpForMainBook) {
    done = true;
    return;
  }
  std::vector<Ref<BookData>> now;
  for (int i = 0; i < NUM_MAIN; ++i) {
    if (const Ref<BookData> book = resultData().getUpdatedBook(i)) now.push_back(book);
  }
  const auto totals = totalsOf(now);
  for (int i = 0; i < NUM_STATUS; ++i) {
    statusTextList[static_cast<std::size_t>(i)]->setText(std::to_string(totals[static_cast<std::size_t>(i)]));
  }
  for (const Ref<Sprite>& slot : mainDeckSpriteList) TweenAnimator::startItself(slot, "showStatus", true);
  // When no tween starts, no callback will come, so the arrows are shown directly; otherwise
  // `done` would stay unset.
  if (!TweenAnimator::startItself(statusSprite, "showStatus", false, bind([this] { showStatusArrow(); }))) {
    showStatusArrow();
  }
}

void ExpPanel::showStatusArrow() {
  // This can run late, as a tween's callback, when the phase may already be gone.
  if (!phase) return;
  std::vector<Ref<BookData>> now;
  std::vector<Ref<BookData>> before;
  for (int i = 0; i < NUM_MAIN; ++i) {
    const Ref<BookData> book = resultData().getUpdatedBook(i);
    if (!book) continue;
    now.push_back(book);
    if (const Ref<BookData> last = resultData().getLastBook(book->uniqueKey)) before.push_back(last);
  }
  const auto after = totalsOf(now);
  const auto earlier = totalsOf(before);
  for (std::size_t i = 0; i < NUM_STATUS; ++i) {
    // The deck level is compared after rounding: totals of 44 and 45 over four books both give 11,
    // so that gain shows no arrow.
    if (after[i] > earlier[i]) TweenAnimator::startItself(statusArrowList[i], "show", true);
  }
  SoundManager::playEffect("battle_skill_chance");
  done = true;
}

void ExpPanel::onTouch() {
  // Only noted here; `updateAnimation` ends each running slot on the next frame.
  touch = true;
}

void ExpPanel::onDispose() {
  books.clear();
  PanelBase::onDispose();
}

}  // namespace vyx
