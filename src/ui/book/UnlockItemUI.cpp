/*
 * Fills one row for an unlock step in three settings: the list, the confirmation and the result.
 * All three end in updateUnlockInfo(), which sets name, description and badges; they differ in
 * whether costs and state are shown and whether the row can be tapped. In the list, the entry's
 * flags choose one of three looks, the dimming and the colours of the amounts. A row can be filled
 * again with another step, so the positions that a badge changes are first put back to those read
 * from the layout.
 */
#include "ui/book/UnlockItemUI.h"

#include <algorithm>

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "layout/TextureCollector.h"
#include "platform/display/Image.h"
#include "platform/display/render/ColorOffsetStyle.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {
namespace {

constexpr std::uint32_t SHORT_COLOR = 0xE54545;
constexpr std::uint32_t POINTS_COLOR = 0x6666CC;
constexpr std::uint32_t PRICE_COLOR = 0x4C4C4C;
constexpr double GENRE_LIFT = 0.2;
constexpr double GENRE_OUTLINE_SHARE = 0.8;
/// Between the end of the name and a badge beside it.
constexpr double GENRE_GAP = 4;
/// Above and below a badge on a line of its own.
constexpr double GENRE_LINE_GAP = 2;

struct StateLook {
  std::uint32_t background;
  double width;
  int icon;
  const char* text;
  std::uint32_t outline;
};

constexpr StateLook UNLOCKED{0x85D237, 110, 0, "%unlock.info.finished", 0x70B22D};
constexpr StateLook POSSIBLE{0x7A7ACC, 110, 1, "%unlock.button.possible", 0x6B6BB2};
// A locked step's label spans the whole row, over the background of its condition (width 0 here).
constexpr StateLook LOCKED{0x6C7680, 0, 2, "unlock.state.condition", 0x575E66};

// Scales the three channels separately and drops fractions, so that no channel spills into its
// neighbour: 0xFF8040 at 0.8 becomes 0xCC6633. Bits above the lower 24 are dropped. The share must
// lie between 0 and 1, or a channel could exceed 0xFF.
std::uint32_t scaled(std::uint32_t color, double share) {
  const auto part = [&](int shift) { return static_cast<std::uint32_t>(((color >> shift) & 0xFF) * share) << shift; };
  return part(16) | part(8) | part(0);
}

}  // namespace

UnlockItemUI::UnlockItemUI(const Ref<Sprite>& sprite) : sprite_(sprite) {
  button_ = DisplayTreeUtil::get<ContainerButton>(*sprite, "button");
  name_ = DisplayTreeUtil::get<ColorTextField>(*sprite, "name");
  info_ = DisplayTreeUtil::get<ColorTextField>(*sprite, "info");
  // Read once, before a badge can move the description; updateUnlockInfo() and placeGenreBadge()
  // start from these values.
  infoTop_ = info_->y();
  infoHeight_ = info_->height();
  money_ = DisplayTreeUtil::get<ColorTextField>(*sprite, "money");
  ulp_ = DisplayTreeUtil::get<ColorTextField>(*sprite, "ulp");
  filterImage_ = DisplayTreeUtil::get(*sprite, "filterImage");
  moneySprite_ = DisplayTreeUtil::get<Sprite>(*sprite, "moneySprite");
  ppSprite_ = DisplayTreeUtil::get<Sprite>(*sprite, "ppSprite");
  stateSprite_ = DisplayTreeUtil::get<Sprite>(*sprite, "stateSprite");
  stateText_ = DisplayTreeUtil::get<ColorTextField>(*stateSprite_, "text");
  condition_ = DisplayTreeUtil::get<ColorTextField>(*stateSprite_, "condition");
  stateMat_ = DisplayTreeUtil::get<Image>(*stateSprite_, "mat");
  conditionMat_ = DisplayTreeUtil::get(*stateSprite_, "mat_condition");
  stateIcon_ = DisplayTreeUtil::get<Image>(*stateSprite_, "icon");
  abilityBadge_ = DisplayTreeUtil::get<Sprite>(*sprite, "abilitySprite");
  genreBadge_ = DisplayTreeUtil::get<Sprite>(*sprite, "genreSprite");
  genreText_ = DisplayTreeUtil::get<ColorTextField>(*genreBadge_, "text");
  genreMat_ = DisplayTreeUtil::get<Image>(*genreBadge_, "mat");
  // The badge is a lighter shade of its genre's colour, its outline a darker one.
  genreMat_->setStyle(make<ColorOffsetStyle>(GENRE_LIFT, GENRE_LIFT, GENRE_LIFT));
}

std::string UnlockItemUI::getUnlockName(const UnlockParam& unlock) {
  // An ability step without its ability record has no name to show and takes the level-cap name
  // too; updateUnlockInfo() makes the same distinction.
  if (unlock.type != BookDef::UNLOCKTYPE_ABILITY || !unlock.objectParam) {
    return VyxUtil::getUnlockNameText(BookDef::UNLOCKTYPE_LEVEL);
  }
  const AbilityParam& ability = *unlock.objectParam;
  std::string name = VyxUtil::getAbilityNameText(ability.type);
  if (ability.grade > 0) name += "+" + std::to_string(ability.grade);
  return name;
}

void UnlockItemUI::showCosts(const UnlockParam& unlock) {
  ulp_->setText(std::to_string(unlock.unlockPoint));
  money_->setText(StringUtil::getNumStringCommas(unlock.price));
}

void UnlockItemUI::updateData(const UnlockEntry& entry) {
  const UnlockParam& unlock = *entry.unlock;
  const bool locked = entry.isLocked();
  condition_->setVisible(locked);
  conditionMat_->setVisible(locked);
  filterImage_->setVisible(false);
  stateSprite_->setVisible(true);
  moneySprite_->setVisible(true);
  ppSprite_->setVisible(true);
  showCosts(unlock);
  // A locked step can carry the shortage bits as well, but its condition is what holds it back, so
  // its amounts keep their normal colours and stay under the dimming.
  const bool ppShort = entry.has(UnlockEntry::FILTER_PP_SHORTAGE) && !locked;
  const bool gmShort = entry.has(UnlockEntry::FILTER_GM_SHORTAGE) && !locked;
  ulp_->setColor(ppShort ? SHORT_COLOR : POINTS_COLOR);
  money_->setColor(gmShort ? SHORT_COLOR : PRICE_COLOR);
  // A short amount is drawn above the dimming, so that it stands out.
  if (DisplayObjectContainer* holder = filterImage_->parent()) {
    for (const auto& [group, isShort] : {std::pair(ppSprite_, ppShort), std::pair(moneySprite_, gmShort)}) {
      if (group->parent() != holder) continue;
      // Read anew for each group, because moving the first group can shift the dimming's own
      // index.
      const int veil = holder->getChildIndex(filterImage_);
      const int own = holder->getChildIndex(group);
      // Taking the group out from below lowers the dimming by one, so the dimming's old index is
      // now just above it: group 2 and dimming 5 become group 5 and dimming 4. In the other
      // direction, inserting at that index pushes the dimming up and leaves the group just below
      // it.
      if (isShort && own < veil) holder->setChildIndex(group, veil);
      if (!isShort && own > veil) holder->setChildIndex(group, veil);
    }
  }

  // Unlocked is tested first. A step that is neither unlocked nor possible has a level or
  // predecessor condition open, so the last case needs no test. The reference binds to one of the
  // constants themselves, which is what lets the address comparisons below tell the looks apart.
  const StateLook& look = entry.has(UnlockEntry::FILTER_UNLOCKED)   ? UNLOCKED
                          : entry.has(UnlockEntry::FILTER_POSSIBLE) ? POSSIBLE
                                                                    : LOCKED;
  stateMat_->setColor(look.background);
  stateMat_->setWidth(look.width > 0 ? look.width : conditionMat_->width());
  stateText_->setText(GameSetting::getUIText(look.text));
  stateText_->setOutlineColor(look.outline);
  TextureCollector::loadTexture("status0@ico_releaseState" + std::to_string(look.icon),
                                bind([this](const Ref<Texture>& texture) { stateIcon_->setTexture(texture); }));
  // A possible step is dimmed when points or money are short; its short amount has been lifted
  // above the dimming by then.
  if (&look == &POSSIBLE) filterImage_->setVisible(ppShort || gmShort);
  if (&look == &LOCKED) {
    filterImage_->setVisible(true);
    // When both conditions are open, the missing predecessor is named rather than the level.
    condition_->setText(entry.has(UnlockEntry::FILTER_UNLOCKED_CONDITION) && entry.conditionUnlockedParam
                            ? StringUtil::replaceFirst(GameSetting::getUIText("unlock.unlockedCondition"), "%1",
                                                       getUnlockName(*entry.conditionUnlockedParam))
                            : StringUtil::replaceFirst(GameSetting::getUIText("unlock.levelCondition"), "%1",
                                                       std::to_string(unlock.conditionLevel)));
  }
  updateUnlockInfo(unlock);
  // `nowUnlocked` keeps a step unlocked during this visit from being tapped again, whatever its
  // flags say.
  button_->setTouchable(entry.canUnlockNow() && !entry.nowUnlocked);
}

void UnlockItemUI::updateForConfirmUI(const UnlockParam& unlock) {
  showCosts(unlock);
  // The state and its dimming belong to the list. The costs stay, since they are what the player
  // is asked to agree to.
  stateSprite_->setVisible(false);
  filterImage_->setVisible(false);
  button_->setTouchable(false);
  updateUnlockInfo(unlock);
}

void UnlockItemUI::updateForResultUI(const UnlockParam& unlock) {
  for (const auto& part : {Ref<DisplayObject>(moneySprite_), Ref<DisplayObject>(ppSprite_),
                           Ref<DisplayObject>(stateSprite_), filterImage_}) {
    part->setVisible(false);
  }
  button_->setTouchable(false);
  updateUnlockInfo(unlock);
}

void UnlockItemUI::updateUnlockInfo(const UnlockParam& unlock) {
  const bool isAbility = unlock.type == BookDef::UNLOCKTYPE_ABILITY && unlock.objectParam;
  abilityBadge_->setVisible(isAbility);
  genreBadge_->setVisible(false);
  // Undoes the shift of an earlier genre badge; without this, a step with no badge would inherit
  // the lowered, shortened description.
  info_->setY(infoTop_);
  info_->setHeight(infoHeight_);
  name_->setText(getUnlockName(unlock));
  if (!isAbility) {
    info_->setText(StringUtil::replaceFirst(GameSetting::getUIText("unlock.levelLimit.info"), "%1",
                                            std::to_string(unlock.intParam.getOr(0))));
    return;
  }
  const AbilityParam& ability = *unlock.objectParam;
  info_->setText(ColorTextField::getPlainText(ability.desc));
  const Ref<QuizGenreDef> genre = ability.genre > 0 ? GameSetting::getQuizGenre(ability.genre) : nullptr;
  // A genre of 0 or below, or one with no definition, leaves the badge hidden as set above.
  if (!genre) return;
  genreBadge_->setVisible(true);
  genreText_->setText(ColorTextField::getPlainText(genre->name));
  genreText_->setOutlineColor(scaled(genre->color, GENRE_OUTLINE_SHARE));
  genreMat_->setColor(genre->color & 0xFFFFFF);
  // Has to follow name_->setText(), because the placement measures the drawn name.
  placeGenreBadge();
}

void UnlockItemUI::placeGenreBadge() {
  // Just after the name where the line has room for it; else at the start of the line under the name, and the
  // description moves down by that line. The name keeps its size either way.
  const double textEnd = name_->x() + name_->textBounds().x + name_->textBounds().width;
  // The furthest left edge at which the badge still ends within the name field. With the field at
  // 10, 200 wide, and a badge of 50, that is 160: text ending at 150 puts the badge at 154, while
  // text ending at 158 would need 162 and sends it to the next line.
  const double last = name_->x() + name_->width() - genreBadge_->width();
  if (textEnd + GENRE_GAP <= last) {
    genreBadge_->setX(textEnd + GENRE_GAP);
    genreBadge_->setY(name_->y() + (name_->height() - genreBadge_->height()) / 2);
    return;
  }
  genreBadge_->setX(name_->x());
  genreBadge_->setY(name_->y() + name_->height() + GENRE_LINE_GAP);
  // How far the badge line reaches into the description. A name at 10 with height 20 and a badge
  // of height 16 put the badge at 32 and its end, with the gap, at 50; a description starting at
  // 40 moves down by 10 and loses 10 in height, so its lower edge stays put. At 0 or less there is
  // room already.
  const double shift = genreBadge_->y() + genreBadge_->height() + GENRE_LINE_GAP - infoTop_;
  if (shift <= 0) return;
  info_->setY(infoTop_ + shift);
  info_->setHeight(std::max(0.0, infoHeight_ - shift));
}

}  // namespace vyx
