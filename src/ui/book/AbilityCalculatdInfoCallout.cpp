/*
 * Fills a balloon with the name and description of one list entry and, for a deck ability, one row
 * for each source book. show picks the texts by the entry's type, fits the background to the rows
 * and opens the balloon. A row's layout copy is not put into the list itself: fillRow writes into
 * it, drawRow renders it to a texture, and the list holds an image of that texture. The row layout
 * arrives through a callback, and until then no rows are made.
 */
#include "ui/book/AbilityCalculatdInfoCallout.h"

#include "base/Utf.h"
#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "engine/Engine.h"
#include "layout/SpriteExtractor.h"
#include "layout/TextureCollector.h"
#include "platform/display/Image.h"
#include "protocol/records/SkillRecords.h"
#include "sorv/display/ImageUtil.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {
namespace {

constexpr std::size_t NAME_LIMIT = 10;
constexpr double ARROW_GAP = -3;
/// The small job marks, followed by the job.
constexpr const char* CLASS_ICON = "deck0@classIcon_s";

// Lengths are counted in UTF-16 units. A name of 10 units stays whole, while one of 12 becomes its
// first 10 and three dots, 13 in all.
std::string shortBookName(const std::string& name) {
  if (utf::length16(name) <= NAME_LIMIT) return name;
  return std::string(utf::substr16(name, 0, NAME_LIMIT)) + "...";
}

}  // namespace

AbilityCalculatdInfoCallout::AbilityCalculatdInfoCallout(Ref<Sprite> sprite) : CalloutUI(std::move(sprite)) {
  bg_ = DisplayTreeUtil::get<Image>(*displaySprite, "bg");
  name_ = DisplayTreeUtil::get<ColorTextField>(*displaySprite, "name");
  info_ = DisplayTreeUtil::get<ColorTextField>(*displaySprite, "info");
  list_ = DisplayTreeUtil::get<Sprite>(*displaySprite, "list");
  Engine::setupLayout("_AbilityListItem3", bind([this](const Ref<BuiltLayout>& layout) { rowLayout_ = layout; }));
  for (std::size_t i = 0; i < arrows_.size(); ++i) {
    // The images exist at once and get their textures later, so dress can hand them out before
    // loading is done.
    arrows_[i] = make<Image>();
    TextureCollector::loadTexture("deck0@mat_abilityInfo_arrow" + std::to_string(i),
                                  bind([this, i](const Ref<Texture>& texture) { arrows_[i]->setTexture(texture); }));
  }
}

std::string AbilityCalculatdInfoCallout::ratioText(int position) {
  // Leaving early also keeps the index below from going negative before its cast to an unsigned
  // type. Position 2 reads index 0, "50%", and position 7 reads index 5, "5%".
  if (position <= 1) return {};
  const std::size_t at = static_cast<std::size_t>(position - 2);
  return std::to_string(at < RATIOS.size() ? RATIOS[at] : 0) + "%";
}

void AbilityCalculatdInfoCallout::show(const Ref<DisplayObject>& base, const ValueList& entries, int index) {
  // Entries are told apart by index alone, so a second call with the same index closes the balloon
  // even if the list has changed.
  if (index == currentIndex_ || !base || !base->stage()) return close();
  currentIndex_ = index;
  const Value entry = entries.getOr(index);
  if (const auto info = entry.as<AbilityInfo>(); info && info->ability) {
    name_->setText(VyxUtil::getAbilityNameText(info->ability->type));
    info_->setText(ColorTextField::getPlainText(info->ability->desc));
    updateRows(*info);
  } else if (const auto friendDef = entry.as<FriendAbilityDef>()) {
    name_->setText(VyxUtil::getFriendAbilityName(friendDef));
    info_->setText(VyxUtil::getFriendAbilityDesc(friendDef));
  } else if (const auto guildDef = entry.as<GuildAbilityDef>()) {
    name_->setText(VyxUtil::getGuildAbilityName(guildDef));
    info_->setText(VyxUtil::getGuildAbilityDesc(guildDef));
  } else {
    name_->setText(GameSetting::getUIText("ability.name.none"));
    info_->setText("");
  }
  // Runs after updateRows, when the number of rows is settled, and before opening. Three rows give
  // 40 * 3 + 115 = 235.
  bg_->setHeight(ROW_HEIGHT * static_cast<double>(rows_.size()) + BACK_HEIGHT);
  open(base, {Callout::Side::Bottom, Callout::Side::Top});
}

void AbilityCalculatdInfoCallout::dress(Callout& callout) {
  // Over the content's edge, which they overlap.
  callout.setArrowSkin(Callout::Side::Bottom, arrows_[0], ARROW_GAP);
  callout.setArrowSkin(Callout::Side::Top, arrows_[1], ARROW_GAP);
}

/// Rows are kept by place; each fills its own copy of the row layout and shows a picture of it.
void AbilityCalculatdInfoCallout::updateRows(const AbilityInfo& info) {
  // makeRow reads the layout without a check, so nothing may be built before it has arrived.
  if (!rowLayout_) return;
  const bool mostPowerfulOnly = (info.ability->type & AbilityParam::MOST_POWERFUL_BITFLAG) != 0;
  std::size_t placed = 0;
  for (int i = 0; i < info.sources.size(); ++i) {
    const Ref<AbilityParam> source = info.sources[i];
    // An empty source leaves no gap in the list but still uses up its position. With sources A,
    // none and C, C stands at place 1, y 40, yet is weighted as position 3, "40%".
    if (!source) continue;
    if (placed == rows_.size()) rows_.push_back(makeRow());
    // Taken only after the push, which may move the vector's elements.
    const SourceRow& row = rows_[placed];
    fillRow(row, *source, GameSetting::getBook(info.bookIds.getOr(i, -1)), i + 1, mostPowerfulOnly);
    row.picture->setY(static_cast<double>(placed) * ROW_HEIGHT);
    list_->addChild(row.picture);
    ++placed;
  }
  // Shrinking the vector alone would leave the surplus pictures in the list, so they are disposed
  // first.
  for (std::size_t i = placed; i < rows_.size(); ++i) disposeRow(rows_[i]);
  rows_.resize(placed);
}

AbilityCalculatdInfoCallout::SourceRow AbilityCalculatdInfoCallout::makeRow() {
  // Made with the first row and kept, so that later rows are copied from the same extractor.
  if (!extractor_) extractor_ = SpriteExtractor::forGross(rowLayout_->object, rowLayout_);
  auto picture = make<Image>();
  picture->setTouchable(false);
  return {extractor_->duplicateAll<Sprite>(), std::move(picture)};
}

void AbilityCalculatdInfoCallout::fillRow(const SourceRow& row, const AbilityParam& source, const Ref<BookDef>& def,
                                          int position, bool mostPowerfulOnly) {
  const Sprite& tree = *row.tree;
  // When only the strongest source counts, the first position is shown in full; the later ones
  // hide name, power and weight behind the "most_powerful" and "disable_mat" parts.
  const bool dimmed = mostPowerfulOnly && position > 1;
  const auto name = DisplayTreeUtil::get<ColorTextField>(tree, "name");
  const auto power = DisplayTreeUtil::get<ColorTextField>(tree, "power");
  const auto ratio = DisplayTreeUtil::get<ColorTextField>(tree, "ratio");
  name->setText(shortBookName(def ? ColorTextField::getPlainText(def->name) : ""));
  power->setText(VyxUtil::getAbilityPowerText(source.type, source.power));
  ratio->setText(ratioText(position));
  ratio->setVisible(position > 1 && !dimmed);
  name->setVisible(!dimmed);
  power->setVisible(!dimmed);
  DisplayTreeUtil::get(tree, "most_powerful")->setVisible(dimmed);
  DisplayTreeUtil::get(tree, "disable_mat")->setVisible(dimmed);
  const auto icon = DisplayTreeUtil::get<Image>(tree, "icon");
  // The row layout has loaded the atlas, so the icon comes at once and the row is drawn with it.
  TextureCollector::loadTexture(std::string(CLASS_ICON) + std::to_string(def ? def->job : 0),
                                bind([this, icon, row](const Ref<Texture>& texture) {
                                  // The row is drawn even without an icon texture, as this is the
                                  // only place that draws it. The callback holds its own copy of
                                  // the row's references, so changes to rows_ do not affect it.
                                  if (texture) icon->setTexture(texture);
                                  drawRow(row);
                                }));
}

/// Into a new texture, which replaces the former one.
void AbilityCalculatdInfoCallout::drawRow(const SourceRow& row) {
  Sprite& tree = *row.tree;
  const Rect area = tree.getBounds(&tree);
  // Sized by the right and bottom edges, not by width and height, so the space between the origin
  // and the content is kept.
  const Ref<RenderTexture> texture = ImageUtil::renderToTexture(area.right(), area.bottom(), {row.tree});
  // New pixels for a new screen scale are blank: the copy, which is kept, is drawn into them again.
  texture->setOnRestore(bind([target = texture.get(), tree = Weak<Sprite>(row.tree)] {
    // The handler belongs to the texture, so it holds it by plain pointer: a counted reference
    // would keep the texture alive through itself. The copy is held weakly and skipped once it is
    // gone.
    if (const Ref<Sprite> copy = tree.lock()) target->draw(*copy);
  }));
  // The former texture is disposed only after the picture has the new one, so the picture does not
  // refer to freed pixels.
  const Ref<Texture> former = row.picture->texture();
  row.picture->setTexture(texture);
  row.picture->readjustSize();
  if (former) former->dispose();
}

void AbilityCalculatdInfoCallout::disposeRow(const SourceRow& row) {
  // drawRow made this texture for this row alone, so it is freed with the row.
  if (const Ref<Texture> texture = row.picture->texture()) texture->dispose();
  row.picture->removeFromParent(true);
  row.tree->dispose();
}

void AbilityCalculatdInfoCallout::onDispose() {
  // Rows go before the base class is disposed, while the list that holds their pictures still
  // stands.
  for (const SourceRow& row : rows_) disposeRow(row);
  rows_.clear();
  CalloutUI::onDispose();
}

}  // namespace vyx
