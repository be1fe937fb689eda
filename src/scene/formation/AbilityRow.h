#pragma once

#include "platform/display/Button.h"
#include "protocol/records/SkillRecords.h"

namespace vyx {

/// One row of a deck's abilities page: a button that shows a picture of the page's one row tree, filled with its
/// ability. Each filling is drawn in an engine callback of its own, so that many rows spread over frames.
class AbilityRow : public Button {
public:
  /// `row` is shared by every row of the page and never shown itself.
  explicit AbilityRow(Ref<Sprite> row);

  /// The entry's place in the server's answer.
  int index() const { return index_; }
  /// Queues the drawing of the entry at `index` of the answer; the picture shown until then stays.
  void setAbility(Ref<AbilityInfo> info, int index);
  /// Whether the last ability given has been drawn.
  bool isDrawn() const { return drawn_; }

  /// The texts of the row: the ability's name, its genre and difficulty, and its weighted sum.
  struct Texts {
    std::string name;
    std::string info;
    std::string num;
  };
  static Texts textsOf(const AbilityInfo& info);

protected:
  void onDispose() override;

private:
  void draw();

  Weak<Sprite> row_;
  int index_ = -1;
  Ref<AbilityInfo> info_;
  bool drawn_ = false;
};

}  // namespace vyx
