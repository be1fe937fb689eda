/*
 * Checks that hiding a part of a sheet closes the gap it leaves: what follows moves up, the plate
 * shrinks and the pivot moves by half as much. Showing the part again has to restore each of these
 * values exactly.
 */
#include "ui/SheetCloseUp.h"

#include <gtest/gtest.h>

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace vyx {
namespace {

Ref<Quad> quadAt(DisplayObjectContainer& parent, const char* name, double y, double height = 40) {
  auto quad = make<Quad>(500, height);
  quad->setName(name);
  quad->setY(y);
  parent.addChild(quad);
  return quad;
}

// A sheet like a dialog's: its plate, a part whose group stands at the top while its content starts lower, and two
// buttons side by side below it.
struct Sheet {
  Ref<Sprite> sheet = make<Sprite>();
  Ref<Quad> mat = quadAt(*sheet, "mat", 0, 640);
  Ref<Sprite> part = make<Sprite>();
  Ref<Quad> field = quadAt(*part, "field", 318, 120);
  Ref<Quad> left = quadAt(*sheet, "left", 516);
  Ref<Quad> right = quadAt(*sheet, "right", 516);

  Sheet() {
    // The buttons were added by the member initialisers already; index 1 puts the part directly
    // above the plate.
    sheet->addChildAt(part, 1);
    sheet->setPivotY(320);
  }
};

TEST(SheetCloseUp, HidingAPartMovesWhatFollowsIntoItsRoomAndShowingPutsItBack) {
  Sheet s;
  SheetCloseUp closeUp(s.sheet, {s.part, s.field}, {s.left, s.right});
  // The second round shows that repeated hiding adds up no shift.
  for (int round = 0; round < 2; ++round) {
    closeUp.setShown(false);
    EXPECT_FALSE(s.part->visible());
    EXPECT_FALSE(s.field->visible());
    EXPECT_DOUBLE_EQ(s.left->y(), 318);
    EXPECT_DOUBLE_EQ(s.right->y(), 318);
    // The room is measured from the field at 318, not from its group at 0: 516 - 318 = 198.
    EXPECT_DOUBLE_EQ(s.mat->height(), 640 - 198);
    // Half of 198, which keeps the shortened sheet centred.
    EXPECT_DOUBLE_EQ(s.sheet->pivotY(), 320 - 99);

    closeUp.setShown(true);
    EXPECT_TRUE(s.part->visible() && s.field->visible());
    EXPECT_DOUBLE_EQ(s.left->y(), 516);
    EXPECT_DOUBLE_EQ(s.right->y(), 516);
    EXPECT_DOUBLE_EQ(s.mat->height(), 640);
    EXPECT_DOUBLE_EQ(s.sheet->pivotY(), 320);
  }
}

TEST(SheetCloseUp, APartThatLeavesNoRoomAboveWhatFollowsOnlyHides) {
  Sheet s;
  // The content now starts below the buttons at 516, so there is no room to give away.
  s.field->setY(600);
  SheetCloseUp(s.sheet, {s.part}, {s.left, s.right}).setShown(false);
  EXPECT_FALSE(s.part->visible());
  EXPECT_DOUBLE_EQ(s.left->y(), 516);
  EXPECT_DOUBLE_EQ(s.mat->height(), 640);
  EXPECT_DOUBLE_EQ(s.sheet->pivotY(), 320);
}

}  // namespace
}  // namespace vyx
