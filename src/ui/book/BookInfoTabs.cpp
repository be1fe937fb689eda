/*
 * Fills the three tabs of a book's detail: its skill, its abilities and its story. update() takes
 * the book and redraws skill and abilities, while the story is written only when changeTab opens
 * its page. Ability rows are kept in rows_ and reused from book to book, each opening the shared
 * callout_ when tapped. Changing the tab or scrolling the ability list closes that callout, so it
 * does not hang over a row that has moved away.
 */
#include "ui/book/BookInfoTabs.h"

#include <algorithm>

#include "base/Logger.h"
#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "layout/SpriteExtractor.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/controls/layout/TiledLayout.h"
#include "platform/controls/scroll/ScrollContainer.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/display/ImageButton.h"
#include "sorv/text/ColorTextField.h"
#include "ui/book/BookAbilityCallout.h"

namespace vyx {
namespace {

constexpr int ROW_COLUMNS = 2;
constexpr double ROW_GAP = 4;

/// The name of a quiz difficulty, a number that comes with the book's data.
std::string difficultyKey(std::int32_t difficulty) {
  return "quiz.difficulty" + std::to_string(difficulty);
}

}  // namespace

BookInfoTabs::BookInfoTabs(const Ref<Sprite>& sprite, const Ref<BuiltLayout>& row,
                           const Ref<BookAbilityCallout>& callout)
    : row_(row), callout_(callout) {
  const std::array<std::pair<const char*, const char*>, 3> parts{
      {{"tab_skill", "skillTab"}, {"tab_ability", "abilityTab"}, {"tab_info", "archiveTab"}}};
  // In the same order as parts above: index i joins an id with its button and its page.
  const std::array<std::string_view, 3> ids{SKILL, ABILITY, ARCHIVE};
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    tabs_[i] = {ids[i], DisplayTreeUtil::get<ContainerButton>(*sprite, parts[i].first),
                DisplayTreeUtil::get(*sprite, parts[i].second)};
    tabs_[i].button->addEventListener(Event::TRIGGERED, bind([this, id = ids[i]] { changeTab(id); }));
  }
  skillName_ = DisplayTreeUtil::get<ColorTextField>(*sprite, "skillname");
  skillInfo_ = DisplayTreeUtil::get<ColorTextField>(*sprite, "skillinfo");
  skillCondition_ = DisplayTreeUtil::get<ColorTextField>(*sprite, "skillcondition");
  abilityList_ = DisplayTreeUtil::get<ScrollContainer>(*sprite, "list");
  setupAbilityList();
  noAbility_ = DisplayTreeUtil::get<ColorTextField>(*sprite, "abilityInfo");
  storyScroll_ = DisplayTreeUtil::get<ScrollContainer>(*sprite, "scrollContainer");
  storyScroll_->setScrollBarDisplayMode(ScrollBarDisplayMode::FixedFloat);
  story_ = DisplayTreeUtil::get<ColorTextField>(*storyScroll_, "info");
  story_->setAutoSize(TextAutoSize::Vertical);
}

/// Two tiles a row, each row's content centred in its tile; a scroll closes the open callout.
void BookInfoTabs::setupAbilityList() {
  const auto tiles = make<TiledRowsLayout>();
  tiles->setRequestedColumnCount(ROW_COLUMNS);
  tiles->setHorizontalGap(ROW_GAP);
  tiles->setVerticalGap(ROW_GAP);
  tiles->setHorizontalAlign(HAlign::Left);
  tiles->setTileHorizontalAlign(HAlign::Center);
  tiles->setUseSquareTiles(false);
  abilityList_->setLayout(tiles);
  abilityList_->setHasElasticEdges(false);
  abilityList_->setScrollBarDisplayMode(ScrollBarDisplayMode::FixedFloat);
  abilityList_->addEventListener(Scroller::SCROLL_START, bind([this] { callout_->close(); }));
}

// The story is not touched here. If its page is open, it keeps the former book's text until
// changeTab runs, which is why the detail dialog follows a change of book with changeTab(SKILL).
void BookInfoTabs::update(const Ref<BookData>& book, const Ref<BookDef>& def) {
  book_ = book;
  def_ = def;
  updateSkill();
  updateAbilities();
}

void BookInfoTabs::changeTab(std::string_view id) {
  const auto chosen = std::ranges::find(tabs_, id, &Tab::id);
  // An unknown id is logged and leaves the current tab, page and callout as they are.
  if (chosen == tabs_.end()) return Logger::error("no book tab named {}", id);
  for (const Tab& tab : tabs_) {
    const bool on = &tab == &*chosen;
    // At rest a tab button is one picture.
    const Ref<ContainerButton> button = tab.button;
    TweenAnimator::startItself(button, on ? "activate" : "deactivate", false,
                               bind([button] { button->enableDrawCache(true); }));
    tab.page->setVisible(on);
  }
  if (id == ARCHIVE) showStory();
  callout_->close();
}

// Covers pages as well as buttons, so that neither the lists nor the ability rows react while the
// figure is zoomed.
void BookInfoTabs::setTouchable(bool touchable) {
  for (const Tab& tab : tabs_) {
    tab.button->setTouchable(touchable);
    tab.page->setTouchable(touchable);
  }
}

void BookInfoTabs::updateSkill() {
  const Ref<SkillDef> skill = def_ ? GameSetting::getSkill(def_->skill) : nullptr;
  // Without a definition or a skill the three texts are blanked, so that nothing of the former
  // book remains.
  if (!skill) {
    for (const auto& text : {skillName_, skillInfo_, skillCondition_}) text->setText("");
    return;
  }
  skillName_->setText(ColorTextField::getPlainText(skill->name));
  std::string info = skill->detailedComment;
  if (!skill->skipCollaboQuiz) {
    const Ref<CollaboQuizDef> quiz = GameSetting::getCollaboQuiz(skill->collaboQuiz);
    // The label is added even when the quiz has no definition; then no name follows it.
    info += "\n" + GameSetting::getUIText("skillinfo.collaboQuiz") + (quiz ? quiz->name : "");
  }
  skillInfo_->setText(info);
  skillCondition_->setText(skillCondition(*skill));
}

// Joins up to three parts: the points, the count of correct answers and the count of consecutive
// ones. With 30 points, 3 correct answers of difficulty 2 and 5 consecutive, the result is the
// point text, the condition label, the name of difficulty 2 followed by "3", a "/" and the
// consecutive text with 5.
std::string BookInfoTabs::skillCondition(const SkillDef& skill) {
  std::string text;
  if (skill.skillPoint > 0)
    text += StringUtil::format(GameSetting::getUIText("skillinfo.condition.point"), skill.skillPoint);
  const bool counts = skill.conditionCorrectCount > 0;
  // Without either count the condition label is left out too, and the result is the point text or
  // an empty string.
  if (!counts && skill.conditionConsecutiveCorrectCount <= 0) return text;
  text += " " + GameSetting::getUIText("skillinfo.condition");
  if (counts) {
    // A difficulty that the texts do not name counts answers of any difficulty, as a type below 0 does.
    constexpr std::string_view ANY = "skillinfo.condition.count";
    text += skill.conditionCorrectCountDifficultyType >= 0
                ? GameSetting::getUITextOr(difficultyKey(skill.conditionCorrectCountDifficultyType), ANY)
                : GameSetting::getUIText(ANY);
    text += std::to_string(skill.conditionCorrectCount);
  }
  if (skill.conditionConsecutiveCorrectCount > 0) {
    // The slash separates two counts, so it is written only when the first one is present.
    if (counts) text += "/";
    text += StringUtil::format(GameSetting::getUIText("skillinfo.condition.consecutive"),
                               skill.conditionConsecutiveCorrectCount);
  }
  return text;
}

/// A book without an ability list shows none, rather than the rows of the book before. Rows are copies of the one row
/// layout, kept by place for the next book.
void BookInfoTabs::updateAbilities() {
  const RecordList<AbilityParam> shown = book_ ? getActivateAbilites(book_->abilities) : RecordList<AbilityParam>();
  noAbility_->setVisible(shown.empty());
  for (int i = 0; i < shown.size(); ++i) {
    // The index grows by one and rows_ is at least that long, so a single new row is enough. It is
    // added before the reference below is taken, because push_back may move the elements.
    if (static_cast<std::size_t>(i) == rows_.size()) rows_.push_back(makeAbilityRow());
    const Ref<Sprite>& row = rows_[i];
    const Ref<AbilityParam> ability = shown[i];
    DisplayTreeUtil::get<ColorTextField>(*row, "name")->setText(abilityName(*ability));
    DisplayTreeUtil::get<ColorTextField>(*row, "num")
        ->setText(VyxUtil::getAbilityPowerText(ability->type, ability->power));
    DisplayTreeUtil::get<ColorTextField>(*row, "info")->setText(abilityInfo(*ability));
    const auto button = DisplayTreeUtil::get(*row, "button");
    // A reused row still has the listener of its former ability, and without this a tap would call
    // both.
    button->removeEventListeners(Event::TRIGGERED);
    // The listener holds its row weakly: the row owns the button and the button the listener, so a
    // strong reference would keep all three alive in a circle.
    button->addEventListener(Event::TRIGGERED, bind([this, ability, anchor = Weak<Sprite>(row)] {
                               callout_->show(ability, anchor.lock());
                             }));
  }
  // With five rows from the last book and three abilities now, rows 3 and 4 leave the list before
  // the vector is cut to three.
  for (std::size_t i = shown.size(); i < rows_.size(); ++i) rows_[i]->removeFromParent(true);
  rows_.resize(shown.size());
  abilityList_->readjustLayout();
}

Ref<Sprite> BookInfoTabs::makeAbilityRow() {
  // The extractor is made for the first row and kept for the following ones.
  if (!extractor_) extractor_ = SpriteExtractor::forGross(row_->object, row_);
  const auto row = extractor_->duplicateAll<Sprite>();
  // The whole row is the button, and it keeps its look under the finger.
  DisplayTreeUtil::get<ImageButton>(*row, "button")->disableStateDown();
  abilityList_->addChild(row);
  return row;
}

/// The story grows with its text, and the scroller measures it again.
void BookInfoTabs::showStory() {
  story_->setText(def_ ? def_->comment : "");
  storyScroll_->readjustLayout();
}

// Keeps one ability per type, the one of the highest grade; of equal grades the first stays. From
// type 7 grade 1, type 2 grade 2 and type 7 grade 3, the last replaces the first and two remain.
// Null entries are skipped, and the list passed in is not changed.
RecordList<AbilityParam> BookInfoTabs::getActivateAbilites(const RecordList<AbilityParam>& abilities) {
  std::vector<Ref<AbilityParam>> best;
  for (const auto& ability : abilities) {
    if (!ability) continue;
    const auto same = std::ranges::find_if(best, [&](const auto& kept) { return kept->type == ability->type; });
    if (same == best.end()) {
      best.push_back(ability);
    } else if (ability->grade > (*same)->grade) {
      *same = ability;
    }
  }
  // The sort is stable, so abilities with the same number stay in the order in which their types
  // first appeared.
  std::ranges::stable_sort(best, {}, [](const auto& ability) { return ability->number(); });
  return RecordList<AbilityParam>(std::move(best));
}

std::string BookInfoTabs::abilityName(const AbilityParam& ability) {
  std::string name = VyxUtil::getAbilityNameText(ability.type);
  // Grade 0 shows the bare name; grade 2 appends "+2".
  if (ability.grade > 0) name += "+" + std::to_string(ability.grade);
  return name;
}

// Names the limits of an ability, where a negative genre or difficulty means none. With both
// present they are joined by " + "; with neither the text is empty.
std::string BookInfoTabs::abilityInfo(const AbilityParam& ability) {
  std::string info = ability.genre >= 0 ? VyxUtil::getGenreText(ability.genre) : "";
  // A difficulty that the texts do not name is left out, as a genre without a definition is.
  const std::optional<std::string> difficulty =
      ability.difficulty >= 0 ? GameSetting::getUITextWithOutKey(difficultyKey(ability.difficulty)) : std::nullopt;
  if (difficulty) {
    if (!info.empty()) info += " + ";
    info += StringUtil::format(GameSetting::getUIText("ability.difficulty"), *difficulty);
  }
  return info;
}

void BookInfoTabs::onDispose() {
  for (const auto& row : rows_) row->removeFromParent(true);
  rows_.clear();
  Object::onDispose();
}

}  // namespace vyx
