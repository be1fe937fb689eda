/*
 * Checks when ability rows draw themselves and which picture they keep. Filling a row only queues
 * its drawing; a later callback writes the ability into the display tree that the rows share and
 * leaves a picture in the row's up state. Nothing is drawn until a test runs SequentialCallbacks,
 * so each check depends on how many callbacks have run before it.
 */
#include "base/SequentialCallbacks.h"
#include "effects/LayoutClasses.h"
#include "scene/formation/AbilityRow.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "support/data/TestData.h"
#include "support/layout/LayoutFixture.h"

namespace vyx {
namespace {

class AbilityRows : public LayoutFixture {
protected:
  AbilityRows() {
    registerLayoutClasses();
    useMasterData(R"({"dict": {"uitext": {"ability.name.1": "Insight", "ability.name.2": "Vigour"}}})");
    tree = build(R"({"cls": "Sprite", "children": [
      {"cls": "Quad", "constructorParams": [{"value": 300}, {"value": 80}]},
      {"cls": "sorv.text.ColorTextField", "constructorParams": [{"value": 200}, {"value": 40}], "params": {"name": "name"}},
      {"cls": "sorv.text.ColorTextField", "constructorParams": [{"value": 90}, {"value": 40}], "params": {"name": "num"}},
      {"cls": "sorv.text.ColorTextField", "constructorParams": [{"value": 280}, {"value": 30}], "params": {"name": "info"}}
    ]})")
               ->root();
    // The tree is kept by this reference alone from here on, detached from the layout it was built
    // in, and is handed to the rows as their common drawing surface.
    tree->removeFromParent();
  }

  static Ref<AbilityInfo> abilityOf(std::int32_t type, std::int32_t power) {
    auto info = make<AbilityInfo>();
    info->ability = make<AbilityParam>();
    info->ability->type = type;
    info->ability->genre = -1;
    info->ability->difficulty = -1;
    auto source = make<AbilityParam>();
    source->type = type;
    source->power = power;
    info->sources.push_back(source);
    return info;
  }
  static int drawn(const std::vector<Ref<AbilityRow>>& rows) {
    return static_cast<int>(std::ranges::count_if(rows, [](const auto& row) { return row->isDrawn(); }));
  }
  // Reads the shared tree and not a row, so it tells which ability was written last, whichever row
  // drew it.
  std::string shownName() const { return DisplayTreeUtil::get<ColorTextField>(*tree, "name")->text(); }

  Ref<Sprite> tree;
};

// Rows share one tree, each drawn in a callback of its own, so that a long page spreads its drawing over frames.
TEST_F(AbilityRows, AreDrawnOneToACallbackEachInAPictureOfItsOwn) {
  std::vector<Ref<AbilityRow>> rows;
  for (int i = 0; i < 3; ++i) {
    rows.push_back(make<AbilityRow>(tree));
    rows.back()->setAbility(abilityOf(1, 10 * (i + 1)), i);
  }
  EXPECT_EQ(drawn(rows), 0);
  EXPECT_GT(rows[0]->width(), 0) << "a row is measured before it is drawn";
  // Even with 0 one waiting callback runs, so exactly one of the three rows is drawn here.
  SequentialCallbacks::runUntil(0);
  EXPECT_EQ(drawn(rows), 1);
  SequentialCallbacks::runAll();
  ASSERT_EQ(drawn(rows), 3);
  EXPECT_NE(rows[0]->upState(), rows[1]->upState());
  // 300 is the width of the quad, the widest child; the text fields are 200, 90 and 280 wide.
  EXPECT_EQ(rows[2]->upState()->width(), 300);
}

// A row filled twice before its turn draws once, its last ability; its former picture goes.
TEST_F(AbilityRows, DrawOnlyTheirLastAbilityAndDisposeTheFormerPicture) {
  const auto row = make<AbilityRow>(tree);
  row->setAbility(abilityOf(1, 5), 0);
  SequentialCallbacks::runAll();
  // This reference keeps the texture object alive after the row lets it go, so that its disposal
  // can be checked at the end.
  const Ref<Texture> former = row->upState();
  ASSERT_TRUE(former);
  row->setAbility(abilityOf(1, 7), 3);
  row->setAbility(abilityOf(2, 9), 4);
  EXPECT_FALSE(row->isDrawn());
  EXPECT_EQ(row->upState(), former) << "the former picture shows until the new one is drawn";
  SequentialCallbacks::runUntil(0);
  EXPECT_FALSE(row->isDrawn()) << "the first filling's turn draws nothing";
  SequentialCallbacks::runAll();
  EXPECT_TRUE(row->isDrawn());
  EXPECT_EQ(shownName(), "Vigour");
  EXPECT_EQ(row->index(), 4);
  EXPECT_TRUE(former->isDisposed());
}

}  // namespace
}  // namespace vyx
