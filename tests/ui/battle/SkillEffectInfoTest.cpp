/*
 * Checks the one-line description of a skill or quiz option, in which status effect icons stand
 * over runs of spaces inside the text. The fixture supplies short texts and 20 by 20 textures, and
 * SkillEffectInfoUI writes into the named field of the container it is given. The first test
 * compares the text and the number of icons; the second follows the icons' positions.
 */
#include "platform/display/Image.h"
#include "protocol/records/QuizRecords.h"
#include "protocol/records/SkillRecords.h"
#include "sorv/text/ColorTextField.h"
#include "support/data/TestData.h"
#include "support/layout/LayoutFixture.h"
#include "ui/battle/SkillEffectInfoUI.h"

namespace vyx {
namespace {

Ref<StatusEffectParam> effect(std::int32_t type, std::int32_t target) {
  auto param = make<StatusEffectParam>();
  param->type = type;
  param->target = target;
  return param;
}

class SkillEffectInfo : public LayoutFixture {
protected:
  SkillEffectInfo() {
    // The raw string needs the delimiter j, because the value of the closing bracket contains a
    // parenthesis followed by a quote, which would end a plain raw string.
    useMasterData(R"j({"dict": {"uitext": {
      "skilloption.skill.target.1": "One foe: ", "skilloption.skill.target.4": "All friends: ",
      "skilloption.skill.type.1": "attack", "skilloption.skill.type.2": "attack each", "skilloption.skill.type.10": "heal",
      "skilloption.percent": "%", "skilloption.format.repeat": " x{0}", "skilloption.format.bracket": "[{0}{1}]",
      "skilloption.hate": "hate", "skilloption.solidus": "/", "skilloption.bracket.head": "(",
      "skilloption.bracket.tail": ")", "skilloption.statuseffect.target.0": "", "skilloption.statuseffect.target.2": "allies ",
      "skilloption.appendix.remove": "cures ", "skilloption.appendix.efficacious": "vs ",
      "skilloption.chance.receiver": "Hit harder", "skilloption.corrected": "On a hit: ",
      "skilloption.chance.type.30": "a boon"}}})j");
    const auto container = make<Sprite>();
    field = make<ColorTextField>(600, 30, "");
    field->setName("skillInfoText");
    container->addChild(field);
    const auto base = make<Image>(Texture::empty(20, 20));
    base->setName("statusEffectImage0");
    base->setY(4);
    container->addChild(base);
    show(container);
    for (std::size_t i = 0; i < textures.size(); ++i) textures[i] = Texture::empty(20, 20);
    // Leaves effect type 5 without an icon, and this has to be done before the textures are handed
    // over below.
    textures[5] = nullptr;
    info = make<SkillEffectInfoUI>(container, textures);
  }

  Ref<SkillDef> skill(std::int32_t type, std::int32_t target, std::int32_t power, std::int32_t repeat = 0,
                      std::int32_t hate = 0) const {
    auto def = make<SkillDef>();
    def->type = type;
    def->target = target;
    def->power = power;
    def->attackRepeat = repeat;
    def->hateValue = hate;
    return def;
  }
  /// The line with the spaces under each icon squeezed to one.
  std::string line() const {
    // The run of spaces has to be as wide as an icon, so its length depends on the font. Squeezing
    // it lets the tests expect "(allies )" whatever that length is.
    std::string squeezed;
    for (const char c : info->getText()) {
      if (!(c == ' ' && !squeezed.empty() && squeezed.back() == ' ')) squeezed += c;
    }
    return squeezed;
  }

  Ref<ColorTextField> field;
  SkillEffectInfoUI::Textures textures;
  Ref<SkillEffectInfoUI> info;
};

TEST_F(SkillEffectInfo, ALineIsWrittenFromTheSkillsTextsAndItsIconsStandInBrackets) {
  struct Case {
    Ref<SkillDef> def;
    std::vector<Ref<StatusEffectParam>> effects;
    const char* text;
    std::size_t icons;
  };
  // A power of 0 drops the percentage, and a repeat of 1 writes no "x1". The solidus comes before
  // the extras when there is no repeat, while "x3" is followed by the bracket directly. Hate is
  // written as a word without its value. In the fifth case effect 5 has no texture and loses its
  // whole bracket, which leaves two icons for three effects.
  const Case cases[] = {
      {skill(1, 1, 0), {}, "One foe: attack", 0},
      {skill(1, 1, 120, 1), {}, "One foe: attack 120% ", 0},
      {skill(2, 1, 80, 3, 5), {}, "attack each 80% x3 [hate]", 0},
      {skill(1, 1, 100), {effect(4, 1)}, "One foe: attack 100% /( )", 1},
      {skill(1, 1, 100), {effect(4, 2), effect(5, 0), effect(6, 0)}, "One foe: attack 100% /(allies )( )", 2},
      {skill(10, 4, 50, 0, 3), {}, "All friends: heal 50% /[hate]", 0},
  };
  for (const Case& c : cases) {
    // One object serves all cases, so the last one, which expects no icons, also shows that the
    // two before it are gone.
    info->finish();
    for (const auto& e : c.effects) c.def->statusEffects.push_back(e);
    info->createSkillInfo(*c.def);
    EXPECT_EQ(line(), c.text);
    EXPECT_EQ(info->getVisibleIcons().size(), c.icons) << c.text;
  }
}

TEST_F(SkillEffectInfo, AnIconTakesTheRoomOfItsSpacesAndComesBackToItsPlace) {
  // Before any line is written there is no icon to put back.
  EXPECT_FALSE(info->resetImagePosX());
  auto param = make<ChanceQuizParam>();
  param->type = 30;
  param->statusEffects.push_back(effect(6, 3));
  auto appendix = make<AppendixParam>();
  appendix->triggerStatusType = 0;
  appendix->removeStatusEffect = true;
  param->appendixes.push_back(appendix);
  info->createSkillInfoChanceQuizOption(*param);
  // Target 3 has no text, so the first bracket holds only the icon's room. The second bracket
  // comes from the appendix, which has an icon too.
  EXPECT_EQ(line(), "On a hit: a boon( )(cures )");
  const auto icons = info->getVisibleIcons();
  ASSERT_EQ(icons.size(), 2U);
  EXPECT_LT(icons[0]->x(), icons[1]->x());
  // The bound has to reach the right edge of the last icon, which is 20 wide.
  EXPECT_GE(info->getTextBound(), icons[1]->x() + 20);
  const double first = icons[0]->x();
  // Moves the icon away by hand, so that the reset has something to restore.
  icons[0]->setX(0);
  EXPECT_TRUE(info->resetImagePosX());
  EXPECT_EQ(icons[0]->x(), first);
  info->setDiyingChanceQuizText();
  EXPECT_TRUE(info->getVisibleIcons().empty());
}

}  // namespace
}  // namespace vyx
