#include "platform/display/render/BackBufferCopy.h"
#include "platform/display/render/GpuImage.h"
#include "support/platform/display/DisplayTest.h"

namespace vyx {
namespace {

using testing::UnorderedElementsAreArray;

constexpr int SIDE = 100;
const Rect WHOLE(0, 0, SIDE, SIDE);
const Rect FIRST(0, 0, 10, 10);
const Rect SECOND(50, 50, 10, 10);
const Rect THIRD(80, 0, 10, 10);

using BackBufferCopyTest = DisplayTest;

/// After a whole first present, two more that changed one spot each, and then a third spot: what goes to a back
/// buffer of each age that a driver may hand back.
TEST_F(BackBufferCopyTest, CopiesWhatABufferOfItsAgeLacks) {
  const struct {
    int age;
    std::vector<Rect> copied;
  } cases[] = {
      {0, {WHOLE}},
      {1, {THIRD}},
      {2, {THIRD, SECOND}},
      {3, {THIRD, SECOND, FIRST}},
      // Older than the presents remembered.
      {6, {WHOLE}},
  };
  Programs programs;
  GpuImage picture(SIDE, SIDE);
  for (const auto& [age, copied] : cases) {
    BackBufferCopy copy(programs);
    EXPECT_TRUE(copy.copy(picture, {}, 1));
    EXPECT_THAT(copy.shown(), testing::ElementsAre(WHOLE));
    copy.copy(picture, {FIRST}, 1);
    copy.copy(picture, {SECOND}, 1);
    EXPECT_TRUE(copy.copy(picture, {THIRD}, age));
    EXPECT_THAT(copy.copied(), UnorderedElementsAreArray(copied)) << "age " << age;
    // The window shows the rest already.
    EXPECT_THAT(copy.shown(), testing::ElementsAre(THIRD)) << "age " << age;
  }
}

TEST_F(BackBufferCopyTest, ShowsNothingUnchangedUntilSpoiltAndWholeForANewSize) {
  Programs programs;
  GpuImage picture(SIDE, SIDE);
  BackBufferCopy copy(programs);
  copy.copy(picture, {}, 1);
  EXPECT_FALSE(copy.copy(picture, {}, 1));
  copy.spoil();
  EXPECT_TRUE(copy.copy(picture, {}, 1));
  EXPECT_THAT(copy.copied(), testing::ElementsAre(WHOLE));
  GpuImage larger(SIDE * 2, SIDE);
  EXPECT_TRUE(copy.copy(larger, {FIRST}, 1));
  EXPECT_THAT(copy.copied(), testing::ElementsAre(Rect(0, 0, SIDE * 2, SIDE)));
}

}  // namespace
}  // namespace vyx
