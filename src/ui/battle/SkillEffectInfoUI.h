#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/texture/Texture.h"

namespace vyx {

class ColorTextField;
class Image;
struct ChanceQuizParam;
struct SkillDef;

/// Writes the one-line effect of a skill or of a chance quiz into the text "skillInfoText" of a container, with the
/// icons of its status effects set into the line, each in brackets, as if they were characters. The wording is all
/// the server's texts.
class SkillEffectInfoUI : public Object {
public:
  static constexpr std::size_t STATUS_EFFECT_NUM = 28;
  using Textures = std::array<Ref<Texture>, STATUS_EFFECT_NUM>;

  /// Without textures each icon is loaded by name.
  explicit SkillEffectInfoUI(Ref<Sprite> container, std::optional<Textures> textures = std::nullopt);

  void setStatusEffectTextures(std::optional<Textures> textures) { this->textures = std::move(textures); }
  /// Takes every icon out of the container; later lines make new ones.
  void flush();
  void createSkillInfo(const SkillDef& skillDef);
  /// The line as the quiz's receiver sees it.
  void createSkillInfoChanceQuizOption(const ChanceQuizParam& param);
  void setDiyingChanceQuizText();
  /// False when no icon was ever placed; else every icon goes back to where it was last placed.
  bool resetImagePosX();
  std::int32_t getTextBound() const;
  void finish();
  void setVisibleStatusEffects(bool visible);

  const std::string& getText() const { return line; }
  /// The icons that the line uses now, in order.
  std::vector<Ref<Image>> getVisibleIcons() const;

protected:
  void onDispose() override;

private:
  struct Segment {
    std::int32_t type = 0;
    bool appendix = false;
    bool remove = false;
    std::int32_t skillType = -1;
    std::int32_t target = 0;
  };

  void setText(std::string text);
  void append(std::string_view text);
  double width() const;
  void addSegment(const Segment& segment);
  void placeSegment(const Segment& segment, const Ref<Texture>& texture);
  Ref<Image> takeIcon();
  std::string chanceText(std::int32_t type) const;

  Ref<Sprite> container;
  Ref<ColorTextField> field;
  Ref<Image> baseIcon;
  std::optional<Textures> textures;
  std::vector<Ref<Image>> icons;
  std::map<std::size_t, double> offsets;
  std::string bracketFormat;
  std::string line;
};

}  // namespace vyx
