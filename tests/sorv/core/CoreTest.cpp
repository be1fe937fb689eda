/*
 * Pins helpers below the widgets to fixed numbers: easing curves, the current task queue, lookup
 * and placement in the display tree, sequence order, hashing and binary search. Edge cases such as
 * empty input, duplicate names and misses decide most of the expectations. The queue and the scene
 * services are installed through static calls, and the code under test picks them up from there,
 * not from an argument.
 */
#include <gtest/gtest.h>

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/core/EaseTransitions.h"
#include "sorv/core/ObjectUtil.h"
#include "sorv/core/SorvGlobal.h"

namespace vyx {
namespace {

TEST(EaseTransitions, EveryCurveGoesFromZeroToOneThroughItsOwnShape) {
  for (const char* family :
       {"", "Back", "Elastic", "Bounce", "Quad", "Cubic", "Quart", "Quint", "Sine", "Expo", "Circ"}) {
    for (const std::string variant : {"easeIn", "easeOut", "easeInOut", "easeOutIn"}) {
      const Easing curve = Transitions::find(variant + family);
      ASSERT_TRUE(curve) << variant << family;
      EXPECT_NEAR(curve(0), 0, 1e-12) << variant << family;
      EXPECT_NEAR(curve(1), 1, 1e-12) << variant << family;
    }
  }
  // At 0.75 a combined curve is in its second half: easeOutInQuint gives 0.5 + 0.5 * 0.5^5 =
  // 0.515625, while the plain easeOutQuad gives 1 - 0.25^2 = 0.9375.
  for (const auto& [name, value] : {std::pair{"easeInOutSine", 0.853553},
                                    {"easeOutInExpo", 0.515625},
                                    {"easeInOutExpo", 0.515625},
                                    {"easeOutQuad", 0.9375},
                                    {"easeInCubic", 0.421875},
                                    {"easeOutCirc", 0.968246},
                                    {"easeOutInQuint", 0.515625}}) {
    EXPECT_NEAR(Transitions::find(name)(0.75), value, 1e-6) << name;
  }
}

TEST(SorvGlobal, HandsOutTheCurrentQueueUntilItHasFinished) {
  const auto queue = make<TaskQueue>();
  SorvGlobal::setCurrentQueue(queue);
  queue->addTask(bindStatic([] {}));
  EXPECT_EQ(SorvGlobal::getTaskQueue(), queue);
  queue->startTask();
  queue->taskDone();
  EXPECT_EQ(SorvGlobal::getTaskQueue(), TaskQueue::IMMEDIATE());
  // A finished queue is not handed out again, even when it gets another task.
  queue->addTask(bindStatic([] {}));
  EXPECT_EQ(SorvGlobal::getTaskQueue(), TaskQueue::IMMEDIATE());
}

TEST(DisplayTreeUtil, FindsDepthFirstAndNamesWhatIsMissing) {
  const auto root = make<Sprite>();
  const auto group = make<Sprite>();
  const auto deep = make<Quad>(1, 1);
  const auto shallow = make<Sprite>();
  deep->setName("twin");
  shallow->setName("twin");
  group->addChild(deep);
  root->addChild(group);
  root->addChild(shallow);
  EXPECT_EQ(DisplayTreeUtil::find(*root, "twin"), deep);
  // The name is settled before the type: the first match is the Quad, so asking for a Sprite finds
  // nothing, although the later twin is one.
  EXPECT_FALSE(DisplayTreeUtil::find<Sprite>(*root, "twin"));
  EXPECT_THROW(DisplayTreeUtil::get(*root, "other"), Error);
}

TEST(DisplayTreeUtil, KeepsAnObjectInTheSceneByWholePoints) {
  struct Services : SorvServices {
    Rect getSceneBounds() const override { return {0, 0, 100, 100}; }
  } services;
  SorvServices::install(&services);
  const auto root = make<Sprite>();
  const auto wide = make<Quad>(200, 20);
  root->addChild(wide);
  wide->setPosition(-10.5, 95.5);
  // Overhang is taken back in whole points: 10.5 on the left moves the quad by 10, 15.5 at the
  // bottom by 15.
  DisplayTreeUtil::reviseInBounds(*wide);
  EXPECT_EQ(wide->position(), Point(-0.5, 80.5));
}

TEST(DisplayTreeUtil, OrdersSequenceNumbersByTheirLastFourUnsignedDigits) {
  using Seq = std::vector<std::int16_t>;
  // Missing leading digits count as 0, yet an empty sequence sorts before four zeros. A digit of
  // -1 reads as 65535 and loses only to a higher place.
  for (const auto& [first, second, order] : {std::tuple{Seq{}, Seq{}, 0},
                                             {{}, {0, 0, 0, 0}, -1},
                                             {{1}, {0, 0, 0, 1}, 0},
                                             {{5, 0, 0, 0, 1}, {1}, 0},
                                             {{-1}, {1}, 1},
                                             {{-1}, {1, 0}, -1}}) {
    EXPECT_EQ(DisplayTreeUtil::compareSeq(first, second), order);
    EXPECT_EQ(DisplayTreeUtil::compareSeq(second, first), -order);
  }
}

TEST(ObjectUtil, HashesAndSearches) {
  EXPECT_EQ(ObjectUtil::hashCode("abc"), 96354);
  // The hash runs over UTF-16 units, so this character counts as its two surrogates.
  EXPECT_EQ(ObjectUtil::hashCode("😀"), 31 * 0xD83D + 0xDE00);
  const std::vector sorted{1, 3, 5};
  EXPECT_EQ(ObjectUtil::binarySearch(sorted, 5), 2);
  // A miss gives -(insertion index) - 1: 4 belongs at index 2, hence -3.
  EXPECT_EQ(ObjectUtil::binarySearch(sorted, 4), -3);
  EXPECT_EQ(ObjectUtil::binarySearch({}, 7), -1);
}

}  // namespace
}  // namespace vyx
