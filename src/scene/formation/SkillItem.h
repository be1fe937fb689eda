#pragma once

#include "ui/battle/SkillUI.h"

namespace vyx {

/// A deck's skill as the deck's skills page shows it: a skill row that takes no touch, with the marks of a sub book
/// that its slot weakens. The row itself is never shown: its picture is, drawn again only when the row's book or one of
/// its marks has changed.
class SkillItem : public SkillUI {
public:
  static constexpr double SCALE = 0.9;

  SkillItem(Ref<Sprite> display, SkillEffectInfoUI::Textures statusEffectTextures);

  /// The book in deck slot `slot`; a sub slot marks a level below `deckLevel` and a book not of `job`.
  void update(const Ref<BookData>& book, int slot, std::int32_t deckLevel, std::int32_t job);

  /// What the page shows of the row, at the row's scale.
  const Ref<Image>& picture() const { return picture_; }
  bool showsLevelShortage() const { return drawn_.levelShortage; }
  bool showsJobMismatch() const { return drawn_.jobMismatch; }

protected:
  void onDispose() override;

private:
  struct Drawn {
    std::int32_t bookId = -1;
    bool levelShortage = false;
    bool jobMismatch = false;
    bool operator==(const Drawn&) const = default;
  };

  void showMarks(bool levelShortage, bool jobMismatch);
  void draw();

  Ref<Image> picture_;
  double nameX_ = 0;
  Ref<Texture> correctTexture_;
  /// What the picture shows; a book id of -1 before the first drawing.
  Drawn drawn_;
};

}  // namespace vyx
