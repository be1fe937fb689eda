#include "ui/book/AbilityCalculatdInfoCallout.h"

#include "base/Utf.h"
#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "engine/Engine.h"
#include "layout/SpriteExtractor.h"
#include "layout/TextureCollector.h"
#include "platform/controls/popup/Callout.h"
#include "platform/display/Image.h"
#include "protocol/records/SkillRecords.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {
namespace {

constexpr std::size_t NAME_LIMIT = 10;
constexpr double ARROW_GAP = -3;

std::string shortBookName(const std::string& name) {
  if (utf::length16(name) <= NAME_LIMIT) return name;
  return std::string(utf::substr16(name, 0, NAME_LIMIT)) + "...";
}

}  // namespace

AbilityCalculatdInfoCallout::AbilityCalculatdInfoCallout(Ref<Sprite> sprite) : UIBase(std::move(sprite)) {
  bg_ = DisplayTreeUtil::get<Image>(*displaySprite, "bg");
  name_ = DisplayTreeUtil::get<ColorTextField>(*displaySprite, "name");
  info_ = DisplayTreeUtil::get<ColorTextField>(*displaySprite, "info");
  list_ = DisplayTreeUtil::get<Sprite>(*displaySprite, "list");
  Engine::setupLayout("_AbilityListItem3", bind([this](const Ref<BuiltLayout>& layout) { rowLayout_ = layout; }));
  for (std::size_t i = 0; i < arrows_.size(); ++i) {
    arrows_[i] = make<Image>();
    TextureCollector::loadTexture("deck0@mat_abilityInfo_arrow" + std::to_string(i),
                                  bind([this, i](const Ref<Texture>& texture) { arrows_[i]->setTexture(texture); }));
  }
}

std::string AbilityCalculatdInfoCallout::ratioText(int position) {
  if (position <= 1) return {};
  const std::size_t at = static_cast<std::size_t>(position - 2);
  return std::to_string(at < RATIOS.size() ? RATIOS[at] : 0) + "%";
}

void AbilityCalculatdInfoCallout::show(const Ref<DisplayObject>& base, const ValueList& entries, int index) {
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
  bg_->setHeight(ROW_HEIGHT * static_cast<double>(rows_.size()) + BACK_HEIGHT);
  if (!callout_) {
    callout_ = make<Callout>();
    callout_->closeOnTouchBeganOutside = true;
    callout_->closeOnTouchEndedOutside = true;
    callout_->disposeContent = false;
    callout_->disposeOnSelfClose = false;
    callout_->addEventListener(Event::CLOSE, bind([this] { currentIndex_ = -1; }));
    // Over the content's edge, which they overlap.
    callout_->setArrowSkin(Callout::Side::Bottom, arrows_[0], ARROW_GAP);
    callout_->setArrowSkin(Callout::Side::Top, arrows_[1], ARROW_GAP);
  }
  Callout::show(displaySprite, base, {Callout::Side::Bottom, Callout::Side::Top}, false,
                bind([this] { return callout_; }));
}

void AbilityCalculatdInfoCallout::updateRows(const AbilityInfo& info) {
  for (const auto& row : rows_) row->removeFromParent(true);
  rows_.clear();
  if (!rowLayout_) return;
  const bool mostPowerfulOnly = (info.ability->type & AbilityParam::MOST_POWERFUL_BITFLAG) != 0;
  const auto extractor = SpriteExtractor::forGross(rowLayout_->object, rowLayout_);
  for (int i = 0; i < info.sources.size(); ++i) {
    const Ref<AbilityParam> source = info.sources[i];
    if (!source) continue;
    const int position = i + 1;
    const auto row = extractor->duplicateAll<Sprite>();
    const Ref<BookDef> def = GameSetting::getBook(info.bookIds.getOr(i, -1));
    const bool dimmed = mostPowerfulOnly && position > 1;
    const auto name = DisplayTreeUtil::get<ColorTextField>(*row, "name");
    const auto power = DisplayTreeUtil::get<ColorTextField>(*row, "power");
    const auto ratio = DisplayTreeUtil::get<ColorTextField>(*row, "ratio");
    name->setText(shortBookName(def ? ColorTextField::getPlainText(def->name) : ""));
    power->setText(VyxUtil::getAbilityPowerText(source->type, source->power));
    ratio->setText(ratioText(position));
    ratio->setVisible(position > 1 && !dimmed);
    name->setVisible(!dimmed);
    power->setVisible(!dimmed);
    DisplayTreeUtil::get(*row, "most_powerful")->setVisible(dimmed);
    DisplayTreeUtil::get(*row, "disable_mat")->setVisible(dimmed);
    const auto icon = DisplayTreeUtil::get<Image>(*row, "icon");
    TextureCollector::loadTexture("deck0@classIcon" + std::to_string(def ? def->job : 0),
                                  bind([icon](const Ref<Texture>& texture) { icon->setTexture(texture); }));
    row->setY(i * ROW_HEIGHT);
    list_->addChild(row);
    rows_.push_back(row);
  }
}

void AbilityCalculatdInfoCallout::close() {
  if (callout_) callout_->close();
  currentIndex_ = -1;
}

void AbilityCalculatdInfoCallout::onDispose() {
  if (callout_) {
    callout_->close();
    callout_->dispose();
  }
  UIBase::onDispose();
}

}  // namespace vyx
