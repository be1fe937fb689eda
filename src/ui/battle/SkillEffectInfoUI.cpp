/*
 * Builds a line of text and lays icons over gaps of spaces in it. A create method writes the
 * opening words, then turns each status effect and appendix into a segment: a bracket, an icon at
 * the measured end of the line, and spaces until the text reaches past the icon. Each segment
 * starts from the width of the line so far, so the order of appending decides where the icons
 * stand. The string `line` holds the text, and the field is set from it after every change. Icons
 * are pooled, and a hidden one counts as free.
 */
#include "ui/battle/SkillEffectInfoUI.h"

#include <algorithm>

#include "base/Logger.h"
#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "layout/TextureCollector.h"
#include "platform/display/Image.h"
#include "protocol/records/QuizRecords.h"
#include "protocol/records/SkillRecords.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {
namespace {

constexpr int MAX_SPACES = 102;
constexpr std::int32_t TARGET_SELF = 1;
constexpr std::int32_t TARGET_FRIENDS = 2;

bool isAttack(std::int32_t type) {
  return type == SkillDef::TYPE_ATTACK_NORMAL || type == SkillDef::TYPE_ATTACK_EACH ||
         type == SkillDef::TYPE_ATTACK_SEVERALLY;
}
bool isHeal(std::int32_t type) {
  return type == SkillDef::TYPE_HEAL || type == SkillDef::TYPE_HEAL_EACH;
}
std::string ui(std::string_view key) {
  return GameSetting::getUIText(key);
}

}  // namespace

SkillEffectInfoUI::SkillEffectInfoUI(Ref<Sprite> container, std::optional<Textures> textures)
    : container(std::move(container)), textures(std::move(textures)) {
  field = DisplayTreeUtil::get<ColorTextField>(*this->container, "skillInfoText");
  baseIcon = DisplayTreeUtil::get<Image>(*this->container, "statusEffectImage0");
  // Hidden, it is the first free icon of the pool. It also remains the model for the scale and the
  // height of all icons placed later.
  baseIcon->setVisible(false);
  icons.push_back(baseIcon);
  bracketFormat = ui("skilloption.format.bracket");
}

void SkillEffectInfoUI::setText(std::string text) {
  line = std::move(text);
  field->setText(line);
}

void SkillEffectInfoUI::append(std::string_view text) {
  setText(line + std::string(text));
}

double SkillEffectInfoUI::width() const {
  return field->textBounds().width;
}

std::int32_t SkillEffectInfoUI::getTextBound() const {
  // The fraction is cut off: a width of 87.9 gives 87.
  return static_cast<std::int32_t>(width());
}

std::string SkillEffectInfoUI::chanceText(std::int32_t type) const {
  // An attack names its type first and the added word after it; the other types put their word in
  // front.
  if (type == SkillDef::CHANCEQUIZ_TYPE_ATTACK) return ui("skilloption.chance.type.1") + ui("skilloption.add");
  return ui("skilloption.corrected") + ui("skilloption.chance.type." + std::to_string(type));
}

void SkillEffectInfoUI::createSkillInfo(const SkillDef& skill) {
  std::string text;
  // A chance quiz is worded by its own type, or by 0 if it has none. The "each" kinds go without a
  // target text, and all others begin with it.
  if (skill.type == SkillDef::TYPE_CHANCE_QUIZ) {
    text = chanceText(skill.typeParam.getOr(0));
  } else if (skill.type == SkillDef::TYPE_ATTACK_EACH || skill.type == SkillDef::TYPE_HEAL_EACH) {
    text = VyxUtil::getSkillTypeText(skill.type);
  } else {
    text = VyxUtil::getSkillTargetText(skill.target) + VyxUtil::getSkillTypeText(skill.type);
  }
  // Power 150 with attackRepeat 3 adds " 150", the percent text, the repeat format filled with 3,
  // and a space. A repeat of 1 is not written, and a power of 0 adds nothing at all.
  if (skill.power > 0) {
    text += " " + std::to_string(skill.power) + ui("skilloption.percent");
    if (skill.attackRepeat > 1) text += StringUtil::formatIndexed(ui("skilloption.format.repeat"), skill.attackRepeat);
    text += " ";
  }
  // An attack gets its hate text here, ahead of the segments, and a heal gets it after the loops.
  // Other skill types do not show it.
  const bool hate = skill.hateValue > 0;
  if (hate && isAttack(skill.type)) text += StringUtil::formatIndexed(bracketFormat, ui("skilloption.hate"), "");
  setText(std::move(text));
  for (const Ref<StatusEffectParam>& effect : skill.statusEffects) {
    if (effect) addSegment({effect->type, false, false, skill.type, effect->target});
  }
  for (const Ref<AppendixParam>& appendix : skill.appendixes) {
    if (appendix) addSegment({appendix->triggerStatusType, true, appendix->removeStatusEffect, skill.type, 0});
  }
  if (hate && isHeal(skill.type)) {
    append(ui("skilloption.solidus") + StringUtil::formatIndexed(bracketFormat, ui("skilloption.hate"), ""));
  }
}

void SkillEffectInfoUI::createSkillInfoChanceQuizOption(const ChanceQuizParam& param) {
  setText(param.type == SkillDef::CHANCEQUIZ_TYPE_ATTACK ? ui("skilloption.chance.receiver") : chanceText(param.type));
  for (const Ref<StatusEffectParam>& effect : param.statusEffects) {
    // Target 0 is neither self nor friends, so no solidus comes before the segment, and its target
    // text is the one whose key ends in 0.
    if (effect) addSegment({effect->type, false, false, -1, 0});
  }
  for (const Ref<AppendixParam>& appendix : param.appendixes) {
    if (appendix) addSegment({appendix->triggerStatusType, true, appendix->removeStatusEffect, -1, 0});
  }
}

void SkillEffectInfoUI::addSegment(const Segment& segment) {
  if (textures) {
    // The array has 28 places, so type 27 is the last one with a texture. Type 28 or -1 passes
    // null, which placeSegment logs and skips.
    const bool known = segment.type >= 0 && static_cast<std::size_t>(segment.type) < STATUS_EFFECT_NUM;
    placeSegment(segment, known ? (*textures)[static_cast<std::size_t>(segment.type)] : nullptr);
    return;
  }
  // Type 5 asks for "statusEffect0@image5". The segment is captured by value, because the caller's
  // is a temporary that ends with the call.
  TextureCollector::loadTexture("statusEffect0@image" + std::to_string(segment.type),
                                bind([this, segment](const Ref<Texture>& texture) { placeSegment(segment, texture); }));
}

void SkillEffectInfoUI::placeSegment(const Segment& segment, const Ref<Texture>& texture) {
  // Checked before anything is appended, so a missing texture leaves no empty bracket in the line.
  if (!texture) {
    Logger::error("[create skilllInfo] not found statusEffect tex. id={}", segment.type);
    return;
  }
  // In an attack, an effect on target 1 gets a solidus and a head without target text, and one on
  // target 2 gets a solidus and the target's text. Other targets get only the text.
  if (isAttack(segment.skillType) && (segment.target == TARGET_SELF || segment.target == TARGET_FRIENDS)) {
    append(ui("skilloption.solidus"));
  }
  std::string head = ui("skilloption.bracket.head");
  if (segment.appendix) {
    head += ui(segment.remove ? "skilloption.appendix.remove" : "skilloption.appendix.efficacious");
  } else if (segment.target != TARGET_SELF) {
    head += ui("skilloption.statuseffect.target." + std::to_string(segment.target));
  }
  append(head);

  const Ref<Image> icon = takeIcon();
  // Measured once the head is in the line: this is the icon's left edge and the start of its gap.
  const double before = width();
  icon->setTexture(texture);
  // A reused icon still has the size of its last texture, and the gap below depends on its width.
  icon->readjustSize();
  icon->setScaleX(baseIcon->scaleX());
  icon->setScaleY(baseIcon->scaleY());
  icon->setY(baseIcon->y());
  icon->setX(field->x() + before);
  // Offsets go by the icon's place in the pool, so a reused icon replaces its old entry. takeIcon
  // has already added a new icon to the pool, so the search finds it.
  const auto index = static_cast<std::size_t>(std::find(icons.begin(), icons.end(), icon) - icons.begin());
  offsets[index] = icon->x();
  icon->setVisible(true);
  container->addChild(icon);

  const double wanted = before + icon->width();
  double current = before;
  // If the line ends at 120, the icon is 24 wide and a space is 5, five spaces reach 145 and pass
  // the wanted 144. The loop also ends when a space adds no width, as it would then never arrive.
  for (int spaces = 0; current < wanted && spaces < MAX_SPACES; ++spaces) {
    append(" ");
    const double next = width();
    if (next == current) break;
    current = next;
  }
  append(ui("skilloption.bracket.tail"));
}

Ref<Image> SkillEffectInfoUI::takeIcon() {
  for (const Ref<Image>& icon : icons) {
    if (!icon->visible()) return icon;
  }
  // The texture is only a start; placeSegment sets the right one.
  const auto icon = make<Image>(baseIcon->texture());
  icons.push_back(icon);
  return icon;
}

void SkillEffectInfoUI::flush() {
  // The icons stay visible and in the pool, so takeIcon passes over them until something hides
  // them.
  for (const Ref<Image>& icon : icons) icon->removeFromParent();
}

void SkillEffectInfoUI::setDiyingChanceQuizText() {
  setText(ui("skilloption.chance.diying"));
  // Hiding the icons also frees them for the next line.
  setVisibleStatusEffects(false);
}

bool SkillEffectInfoUI::resetImagePosX() {
  if (offsets.empty()) return false;
  for (const auto& [index, x] : offsets) {
    // onDispose empties the icons but not the offsets, so an entry may have no icon left.
    if (index < icons.size()) icons[index]->setX(x);
  }
  return true;
}

void SkillEffectInfoUI::finish() {
  for (const Ref<Image>& icon : icons) {
    // Unlike flush, this hides the icons too, so the next line can take them again. The text stays
    // as it is.
    icon->setVisible(false);
    icon->removeFromParent();
  }
}

void SkillEffectInfoUI::setVisibleStatusEffects(bool visible) {
  for (const Ref<Image>& icon : icons) icon->setVisible(visible);
}

std::vector<Ref<Image>> SkillEffectInfoUI::getVisibleIcons() const {
  std::vector<Ref<Image>> shown;
  for (const Ref<Image>& icon : icons) {
    // After flush an icon is visible without a parent, and a hidden one can still be in the
    // container, so both are asked.
    if (icon->visible() && icon->parent()) shown.push_back(icon);
  }
  return shown;
}

void SkillEffectInfoUI::onDispose() {
  for (const Ref<Image>& icon : icons) icon->dispose();
  icons.clear();
  if (field) field->dispose();
  // The container given to the constructor is disposed of here as well, so its giver must not go
  // on using it.
  if (container) container->dispose();
  field = nullptr;
  baseIcon = nullptr;
  container = nullptr;
  Object::onDispose();
}

}  // namespace vyx
