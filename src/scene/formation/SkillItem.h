#pragma once

#include "ui/battle/SkillUI.h"

namespace vyx {

/// A deck's skill as the deck's skills page shows it: a skill row that takes no touch, with the marks of a sub book
/// that its slot weakens.
class SkillItem : public SkillUI {
public:
  static constexpr double SCALE = 0.9;

  SkillItem(Ref<Sprite> display, SkillEffectInfoUI::Textures statusEffectTextures);

  /// The book in deck slot `slot`; a sub slot marks a level below `deckLevel` and a book not of `job`.
  void update(const Ref<BookData>& book, int slot, std::int32_t deckLevel, std::int32_t job);

private:
  void showMarks(bool levelShortage, bool jobMismatch);
};

}  // namespace vyx
