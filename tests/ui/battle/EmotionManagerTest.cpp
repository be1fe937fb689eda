/*
 * Plays stamps over four panels and checks where they stand, what they show and how their widgets
 * are reused. The manager puts the widgets into the container, so the container's children are the
 * stamps now on show, while poolSize() counts the widgets built and usedCount() those still
 * playing. Each test lets stamps run out before it plays more, because reuse shows only once a
 * widget is free again.
 */
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "support/ui/UiTest.h"
#include "ui/battle/EmotionManager.h"

namespace vyx {
namespace {

class EmotionManagerTest : public UiTest {
protected:
  EmotionManagerTest() {
    Engine::getTopScene()->addChild(container);
    for (int i = 0; i < 4; ++i) {
      const auto panel = make<Quad>(150, 120, 0x3D3486);
      // The panels stand at x 10, 165, 320 and 475, so each stamp's position tells its panel.
      panel->setPosition(10 + 155 * i, 900);
      Engine::getTopScene()->addChild(panel);
      panels.push_back(panel);
    }
  }

  /// The stamp widgets in the container now, bottom to top.
  std::vector<Ref<DisplayObject>> shown() const {
    // The copied references keep the widgets readable after the container has let them go.
    std::vector<Ref<DisplayObject>> stamps;
    for (int i = 0; i < container->numChildren(); ++i) stamps.push_back(container->getChildAt(i));
    return stamps;
  }
  static Ref<MovieClip> clipOf(const Ref<DisplayObject>& stamp, int index) {
    return DisplayTreeUtil::get<MovieClip>(*stamp, "stamp" + std::to_string(index));
  }

  // Declared before the manager, whose initializer takes it.
  Ref<Sprite> container = make<Sprite>();
  std::vector<Ref<Quad>> panels;
  Ref<EmotionManager> manager = make<EmotionManager>(container);
};

TEST_F(EmotionManagerTest, EachStampPlaysOverItsPanelFromThePool) {
  for (int i = 0; i < 5; ++i) {
    // The fifth stamp goes to panel 0 again while the first still plays there, so it needs a
    // widget of its own.
    manager->playEmotion(i, panels[static_cast<std::size_t>(i % 4)], EmotionManager::EMO_POS_DEFAULT,
                         "@[ff0000]Ada" + std::to_string(i % 4));
  }
  waitUntil("every stamp shows", [this] { return container->numChildren() == 5; });
  EXPECT_EQ(manager->poolSize(), 5U);
  const auto stamps = shown();
  for (int i = 0; i < 5; ++i) {
    const auto& stamp = stamps[static_cast<std::size_t>(i)];
    const Point panel = Engine::getCoordGlobal(*panels[static_cast<std::size_t>(i % 4)]);
    EXPECT_EQ(stamp->x(), panel.x) << i;
    EXPECT_EQ(stamp->y(), panel.y) << i;
    EXPECT_TRUE(clipOf(stamp, i)->isPlaying()) << i;
    EXPECT_EQ(clipOf(stamp, i)->numFrames(), 3) << i;
    // The space after the @ keeps the typed colour tag from being read as one. The last digit of
    // the name is not shown, so all five texts are equal.
    EXPECT_EQ(DisplayTreeUtil::get<ColorTextField>(*stamp, "name")->text(), "@ [ff0000]Ada") << "a typed name, as text";
  }
  wait(0.5);
  EXPECT_GT(clipOf(stamps[0], 0)->alpha(), 0.9);

  wait(1.2);
  EXPECT_EQ(container->numChildren(), 0);
  EXPECT_EQ(manager->usedCount(), 0U);

  // Later stamps take the widgets already built; one below the canvas's bottom edge keeps its x.
  manager->playEmotion(3, panels[1], EmotionManager::EMO_POS_UNDER);
  manager->playEmotion(4, panels[2]);
  step();
  EXPECT_EQ(manager->poolSize(), 5U);
  ASSERT_EQ(container->numChildren(), 2);
  EXPECT_EQ(shown()[0]->y(), Engine::sceneHeight - 300);
  EXPECT_EQ(shown()[0]->x(), Engine::getCoordGlobal(*panels[1]).x);
  // No name was passed for this stamp, so the name's sprite is transparent.
  EXPECT_EQ(DisplayTreeUtil::get<Sprite>(*shown()[0], "nameSprite")->alpha(), 0);
}

TEST_F(EmotionManagerTest, AStampWithoutAClipShowsNothingAndLeavesItsWidgetFree) {
  manager->playEmotion(0, panels[0]);
  waitUntil("the stamp shows", [this] { return container->numChildren() == 1; });
  wait(1.5);
  manager->playEmotion(9, panels[0]);
  step();
  EXPECT_EQ(container->numChildren(), 0);
  EXPECT_EQ(manager->usedCount(), 0U);
  manager->playEmotion(2, panels[3]);
  step();
  // Had the stamp without a clip kept the widget, this one would have needed a second.
  EXPECT_EQ(manager->poolSize(), 1U);
  EXPECT_EQ(container->numChildren(), 1);
}

}  // namespace
}  // namespace vyx
