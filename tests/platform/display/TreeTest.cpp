/*
 * Checks the display tree as a whole: geometry and hit tests, masks, child order, stage and frame
 * events, drawing on demand, clips and the triangles of polygons. Most tests build a small tree of
 * named sprites, change it and compare what the listeners noted, in order, with a list. Time moves
 * only through the fixture's steps or direct calls to advance, so sums of passed time can be
 * worked out by hand.
 */
#include <numbers>

#include "platform/display/EnterFrameEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Polygon.h"
#include "platform/display/Sprite.h"
#include "platform/display/animation/Juggler.h"
#include "support/platform/display/DisplayTest.h"

namespace vyx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double PI = std::numbers::pi;

class Tree : public DisplayTest {
protected:
  // Gives a sprite its name and, if there is a parent, appends it there, so the order of the calls
  // is the order of the children.
  static Ref<Sprite> named(std::string name, const Ref<DisplayObjectContainer>& parent = nullptr) {
    auto sprite = make<Sprite>();
    sprite->setName(std::move(name));
    if (parent) parent->addChild(sprite);
    return sprite;
  }

  // Joins the children's names from first to last; with names of one letter, the string is the
  // order itself.
  static std::string order(const DisplayObjectContainer& container) {
    std::string names;
    for (const auto& child : container.children()) names += child->name();
    return names;
  }

  // Notes whether the object still has a stage at the moment of the event, so a removal event sent
  // too late would show up as "off stage". The object is captured by reference and must outlive
  // its listener.
  void record(DisplayObject& object, std::string_view type) {
    object.addEventListener(
        type, bind([this, &object](Event& event) {
          heard.push_back(object.name() + " " + std::string(event.type()) + (object.stage() ? "" : " off stage"));
        }));
  }

  std::vector<std::string> heard;
};

TEST_F(Tree, MeasuresAndHitsThroughTurnedMirroredAndPivotedParents) {
  const auto parent = show(make<Sprite>(), {200, 100});
  const auto quad = make<Quad>(40, 20);
  parent->addChild(quad);
  quad->alignPivot();
  // A fully transparent object must still be measured and hit, as the checks below expect.
  quad->setAlpha(0);
  parent->setScaleX(-2);
  // The quad is centred on its pivot at 200, 100 and doubled across, so it reaches 40 to each side
  // and 10 up and down. The mirroring must not make the width negative.
  EXPECT_THAT(quad->getBounds(nullptr), isRect(160, 90, 80, 20));
  // The quad is 40 wide, so 120 needs a factor of 3, and the mirroring is kept: -3.
  parent->setWidth(120);
  EXPECT_DOUBLE_EQ(parent->scaleX(), -3);

  // A full turn too much is taken off again when the angle is read back.
  parent->setRotation(PI / 4 + 2 * PI);
  EXPECT_NEAR(parent->rotation(), PI / 4, 1e-9);
  // A box of 120 by 20 turned by 45 degrees spans (120 + 20) / sqrt(2) on each axis.
  EXPECT_NEAR(parent->width(), 140 / std::sqrt(2), 1e-9);
  EXPECT_EQ(stage().hitTest({240, 140}), quad.get());
  // This point lies within the upright bounds, which reach about 49 to each side, but off the
  // turned quad, so a test against the bounds alone would wrongly hit.
  EXPECT_EQ(stage().hitTest({240, 60}), &stage());
  const auto other = show(make<Sprite>(), {50, 50});
  EXPECT_THAT(quad->getBounds(other.get()).center().x, testing::DoubleNear(150, 1e-9));

  parent->setTouchGroup(true);
  // A touch group answers for its children: the parent is hit instead of the quad.
  EXPECT_EQ(stage().hitTest({200, 100}), parent.get());
  parent->setTouchable(false);
  EXPECT_EQ(stage().hitTest({200, 100}), &stage());
  parent->setTouchable(true);
  // A scale of 0 leaves a matrix without an inverse; the hit test must then find nothing, even at
  // the very centre.
  parent->setScale(0);
  EXPECT_EQ(stage().hitTest({200, 100}), &stage());
}

TEST_F(Tree, TakesAMatrixApartWithoutChangingIt) {
  // A rotation with a shift, a mirrored axis, and two with skew, which rotation and scale alone
  // cannot express.
  for (const Matrix& matrix : {Matrix::rotation(2.5).then(Matrix::translation(3, 4)), Matrix{2, 0, 0, -3, 0, 0},
                               Matrix{1, 0.5, -2, 3, 7, 8}, Matrix{-1, 0.5, 2, 3, 0, 0}}) {
    const auto quad = make<Quad>(10, 20);
    // Set before the matrix, so that the setter has to allow for a pivot away from the origin.
    quad->setPivotX(5);
    quad->setTransformationMatrix(matrix);
    // The quad has no parent, so its global coordinates come from its own matrix alone.
    const Point corner = quad->localToGlobal({10, 20});
    EXPECT_NEAR((corner - matrix.apply(Point(10, 20))).length(), 0, 1e-9);
  }
}

TEST_F(Tree, MasksLimitTouchesByTheirShapeAndTouchability) {
  const auto quad = show(make<Quad>(100, 100), {100, 100});
  const auto mask = make<Quad>(20, 20);
  // Relative to the quad, so on the stage the mask covers 110 to 130 on both axes.
  mask->setPosition(10, 10);
  quad->setMask(mask);
  EXPECT_EQ(stage().hitTest({115, 115}), quad.get());
  EXPECT_EQ(stage().hitTest({150, 150}), &stage());
  quad->setMaskInverted(true);
  EXPECT_EQ(stage().hitTest({115, 115}), &stage());
  EXPECT_EQ(stage().hitTest({150, 150}), quad.get());
  quad->setMaskInverted(false);
  // A mask that takes no touches lets none through to the quad, even inside its shape.
  mask->setTouchable(false);
  EXPECT_EQ(stage().hitTest({115, 115}), &stage());
  // The mask already serves this quad, so the two would mask each other.
  EXPECT_THROW(mask->setMask(quad), Error);
}

TEST_F(Tree, ReordersChildrenAndRefusesCycles) {
  const auto root = named("");
  const auto a = named("a", root);
  const auto b = named("b", root);
  const auto c = named("c", root);
  // Adding a child that is already there moves it to the end: abc becomes bca. The argument comes
  // out of the very list that the call changes.
  root->addChild(root->children().front());
  EXPECT_EQ(order(*root), "bca");
  root->setChildIndex(a, 0);
  root->swapChildren(b, c);
  EXPECT_EQ(order(*root), "acb");
  // Adding to a new parent takes the child out of the old one, so the removal on the next line
  // finds nothing to do and must leave b's child alone.
  b->addChild(root->children().front());
  root->removeChild(a);
  EXPECT_EQ(order(*root) + "/" + order(*b), "cb/a");
  EXPECT_THROW(a->addChild(root), Error);
  // Two children are left, so 2 is the last index allowed.
  EXPECT_THROW(root->addChildAt(named("d"), 3), Error);
  // The end of -1 stands for the last child. Disposal goes down the tree, so a, now a grandchild,
  // is disposed too.
  root->removeChildren(0, -1, true);
  EXPECT_TRUE(a->isDisposed());
  EXPECT_EQ(order(*root), "");
}

TEST_F(Tree, StageEventsReachDescendantsOnceEvenWhenAListenerRemovesAgain) {
  const auto outer = named("outer");
  const auto inner = named("inner", outer);
  for (const auto type : {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE}) {
    record(*outer, type);
    record(*inner, type);
  }
  // Removes the same branch again, with disposal, while its removal is still being announced; each
  // event must come once all the same.
  inner->addEventListener(Event::REMOVED_FROM_STAGE, bind([&] { outer->removeFromParent(true); }));
  show(outer);
  outer->removeFromParent();
  EXPECT_THAT(heard, ElementsAre("outer addedToStage", "inner addedToStage", "outer removedFromStage",
                                 "inner removedFromStage"));
  EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(Tree, AChildOutlivesItsParent) {
  auto parent = named("parent");
  const auto child = named("child", parent);
  const auto mask = make<Quad>(1, 1);
  parent->setMask(mask);
  // Drops the test's only handle on the parent. The child and the mask are still held here, and
  // must not go on pointing to a parent that is gone.
  parent = nullptr;
  step();
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_FALSE(mask->isMask());
}

TEST_F(Tree, FrameEventsComeOnlyOnStageAndCarryNoTimeWhileSuspended) {
  const auto first = show(named("first"));
  const auto second = show(named("second"));
  record(*first, Event::ENTER_FRAME);
  record(*second, Event::ENTER_FRAME);
  double passed = 0;
  // Frame events come to invisible objects as well.
  first->setVisible(false);
  first->addEventListener(Event::ENTER_FRAME, bind([&](Event& event) {
                            passed += event.as<EnterFrameEvent>().passedTime();
                            // Runs in the first frame before the second sprite's turn, so that one
                            // never hears an event.
                            second->removeFromParent();
                          }));
  step(3);
  EXPECT_THAT(heard, testing::Each("first enterFrame"));
  EXPECT_NEAR(passed, 0.05, 1e-9);

  Display::setSuspended(true);
  step(3);
  // Three more events came during the suspension, each with a passed time of 0.
  EXPECT_EQ(heard.size(), 6U);
  Display::advanceTime(0.1);
  Display::setSuspended(false);
  Display::setTimeScale(2);
  step(3);
  // 0.05 from the first three frames, 0.1 from the direct advance, which counts despite the
  // suspension, and 0.1 from three frames at double speed.
  EXPECT_NEAR(passed, 0.25, 1e-9);
  EXPECT_NEAR(Juggler::global().elapsedTime(), 0.25, 1e-9);
}

TEST_F(Tree, FrameEventsFindListenersDeepInTheTreeInItsOrderWhereverTheyMove) {
  // Branches without a listener are passed by; one that gains a listener, or is moved with one, is not.
  const auto top = show(named("top"));
  const auto left = named("left", top);
  const auto deep = named("deep", named("middle", left));
  const auto right = named("right", top);
  named("quiet", right);
  const auto loose = named("loose");
  const auto looseChild = named("looseChild", loose);
  record(*deep, Event::ENTER_FRAME);
  record(*looseChild, Event::ENTER_FRAME);
  step();
  EXPECT_THAT(heard, ElementsAre("deep enterFrame"));

  heard.clear();
  // The listener sits on a child of the sprite that is moved, so the branch as a whole has to be
  // recognised as one with listeners.
  right->addChild(loose);
  record(*right, Event::ENTER_FRAME);
  step();
  EXPECT_THAT(heard, ElementsAre("deep enterFrame", "right enterFrame", "looseChild enterFrame"));

  // Moved ahead of the others, out of a branch and back; then a branch with listeners leaves the stage.
  heard.clear();
  top->addChildAt(loose, 0);
  // The right branch now follows the middle one inside the left, so it is still heard after
  // "deep".
  left->addChild(right);
  step();
  EXPECT_THAT(heard, ElementsAre("looseChild enterFrame", "deep enterFrame", "right enterFrame"));
  heard.clear();
  left->removeFromParent();
  // Taken away while the branch is off the stage; when the branch returns, only "right" in it may
  // be heard.
  deep->removeEventListeners();
  step();
  EXPECT_THAT(heard, ElementsAre("looseChild enterFrame"));
  heard.clear();
  top->addChild(left);
  step();
  EXPECT_THAT(heard, ElementsAre("looseChild enterFrame", "right enterFrame"));
}

TEST_F(Tree, AFollowerIsPlacedLiveByItsLeaderAndRestsWhenThatLeaves) {
  const auto scene = show(make<Sprite>(), {30, 0});
  const auto leader = named("leader", scene);
  const auto layer = named("layer", scene);
  const auto follower = make<Quad>(10, 10, 0xFF0000);
  follower->setX(5);
  layer->addChild(follower);
  // From here on the leader's place within the scene positions the follower, though it remains a
  // child of the layer.
  follower->setTransformationParent(leader.get(), scene.get());
  leader->setPosition(100, 200);
  leader->setScale(2);
  // 30 from the scene, 100 from the leader and the follower's own 5 doubled make 140.
  EXPECT_THAT(follower->getBounds(nullptr), isRect(140, 200, 20, 20));
  EXPECT_THAT(pixelAt(150, 210), isColor(0xFF0000));
  leader->removeFromParent();
  leader->setX(0);
  // The follower keeps its last place, 100 + 2 * 5, and ignores the leader's later move to 0. The
  // bounds are in the scene's space, so its 30 is not in them.
  EXPECT_THAT(layer->bounds(), isRect(110, 200, 20, 20));
}

TEST_F(Tree, DrawsOnlyFramesInWhichSomethingShownChanged) {
  const auto hidden = show(make<Sprite>());
  const auto inside = make<Quad>(5, 5);
  const auto outside = make<Quad>(5, 5);
  const auto shown = show(make<Quad>(5, 5));
  hidden->addChild(inside);
  hidden->setVisible(false);
  shown->setMask(make<Quad>(2, 2));
  // The first step draws whatever is still pending, so the count covers only the given change. Of
  // the two frames after it, the second has nothing new to draw.
  const auto draws = [this](auto change) {
    step();
    const auto before = Display::framesDrawn();
    change();
    step(2);
    return Display::framesDrawn() - before;
  };
  // A value set to what it was, a child of a hidden parent and an object off the stage: none of
  // them alters the picture.
  EXPECT_EQ(draws([&] { shown->setX(0), inside->setX(1), outside->setX(1); }), 0);
  EXPECT_EQ(draws([&] { shown->setColor(0x123456); }), 1);
  EXPECT_EQ(draws([&] { shown->mask()->setScale(2); }), 1);
  // Hiding something changes the picture too, so it takes one more frame.
  EXPECT_EQ(draws([&] { shown->setVisible(false); }), 1);
  EXPECT_EQ(draws([&] { Display::setSkipUnchangedFrames(false); }), 2);
}

TEST_F(Tree, AClipLoopsOrStopsAtItsLastFrame) {
  const TextureList frames{Texture::fromColor(4, 6), Texture::fromColor(4, 6), Texture::fromColor(4, 6)};
  // Three frames at 10 per second make a round of 0.3 seconds.
  const auto clip = make<MovieClip>(frames, 10);
  record(*clip, Event::COMPLETE);
  EXPECT_THAT(clip->bounds(), isRect(0, 0, 4, 6));
  clip->advanceTime(0.2);
  EXPECT_EQ(clip->texture(), frames[2]);
  EXPECT_THAT(heard, IsEmpty());
  // The clip is now at 0.45, which is 0.15 into the second round and so on the middle frame. The
  // end it passed gives the first complete event.
  clip->advanceTime(0.25);
  EXPECT_EQ(clip->texture(), frames[1]);
  clip->setLoop(false);
  clip->advanceTime(5);
  // A clip that has stopped at its end does not complete again, so two events remain.
  clip->advanceTime(5);
  EXPECT_EQ(clip->texture(), frames[2]);
  EXPECT_EQ(heard.size(), 2U);
}

TEST(Polygon, TrianglesCoverExactlyTheOutline) {
  // A shape with an inward corner, one that visits a point twice, one with a point in the middle
  // of a straight edge, and a line with no area at all.
  const std::vector<Polygon> outlines = {
      {{{0, 0}, {0, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, 0}}},
      {{{0, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}}},
      {{{0, 4}, {1, 4}, {1, 1}, {2, 1}, {2, 4}, {3, 4}, {3, 0}, {1, 0}, {0, 0}}},
      {{{0, 0}, {0, -1}}},
  };
  for (const Polygon& outline : outlines) {
    const auto indices = outline.triangulate();
    double covered = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      const auto& v = outline.vertices;
      // Absolute areas, so the winding does not matter and triangles that overlap or stick out
      // cannot cancel each other.
      covered += std::abs(Polygon{{v[indices[i]], v[indices[i + 1]], v[indices[i + 2]]}}.area());
    }
    EXPECT_NEAR(covered, std::abs(outline.area()), 1e-9);
  }
}

}  // namespace
}  // namespace vyx
