/*
 * Builds skeletons from JSON, poses them and compares bone axes, points and vertices in world
 * space with results worked out by hand. Constructing a skeleton already computes its world
 * transforms, so the setup pose can be read at once; after an animation is applied they must be
 * computed again, which pose does. Bones that name no parent hang from the first bone, so moving
 * or mirroring the root carries them along. The later tests go on from bones to the meshes bound
 * to them and the pieces to be drawn.
 */
#include <fmt/core.h>

#include "platform/skeleton/SkeletonMesh.h"
#include "support/platform/skeleton/Skeletons.h"

namespace vyx {
namespace {

using testing::ElementsAre;

Point pointOf(const Skeleton& skeleton, std::string_view bone, double x = 0, double y = 0) {
  return skeleton.findBone(bone)->world.apply(Point(x, y));
}

std::vector<Point> verticesOf(const Skeleton& skeleton, int slot) {
  const std::span<const Point> points = skeleton.worldVertices(skeleton.slots[slot]);
  return {points.begin(), points.end()};
}

void pose(Skeleton& skeleton, std::string_view animation, float time) {
  skeleton.data().findAnimation(animation)->apply(skeleton, time);
  skeleton.updateWorldTransform();
}

TEST(SkeletonPose, BonesInheritByTheirMode) {
  // The parent's x axis is (0, 2) and its y axis (3, 0): turned a quarter, scaled and mirrored.
  const std::tuple<const char*, Point, Point> cases[] = {{"normal", {0, 2}, {3, 0}},
                                                         {"onlyTranslation", {1, 0}, {0, 1}},
                                                         {"noRotationOrReflection", {2, 0}, {0, 3}},
                                                         {"noScale", {0, 1}, {1, 0}},
                                                         {"noScaleOrReflection", {0, 1}, {-1, 0}}};
  for (const auto& [mode, axisX, axisY] : cases) {
    const Skeleton skeleton(skeletonOf(fmt::format(R"({{"bones": [
        {{"name": "root", "x": 100, "rotation": 90, "scaleX": 2, "scaleY": -3}},
        {{"name": "child", "x": 10, "y": 1, "inherit": "{}"}}]}})",
                                                   mode)));
    // The mode changes only the axes. The origin follows the parent in full: 100 + 1 * 3 and 10 *
    // 2.
    EXPECT_THAT(pointOf(skeleton, "child"), IsAt(103, 20)) << mode;
    EXPECT_THAT(skeleton.bones[1].worldAxisX(), IsAt(axisX.x, axisX.y)) << mode;
    EXPECT_THAT(skeleton.bones[1].worldAxisY(), IsAt(axisY.x, axisY.y)) << mode;
  }
}

TEST(SkeletonPose, KeysAreRelativeToTheSetupAndFollowTheirCurves) {
  Skeleton skeleton(skeletonOf(R"({"bones": [{"name": "b", "x": 5, "rotation": 10, "scaleX": 2}], "animations": {
      "move": {"bones": {"b": {"translate": [[1, 0, 0], [2, 10, 0, "stepped"], [3, 20, 0, [1, 0, 1, 0]], [4, 100, 0]]}}},
      "turn": {"bones": {"b": {"rotate": [[0, 350], [1, 30]], "scale": [[0, 3, 1]], "shear": [[0, 0, 70]]}}}}})"));
  // At its middle, the curve has used 7/8 of the time for 1/8 of the way.
  for (const auto& [time, x] : {std::pair(0.5F, 5.0), {1.5F, 10.0}, {2.9F, 15.0}, {3.875F, 35.0}, {9.0F, 105.0}}) {
    pose(skeleton, "move", time);
    EXPECT_THAT(pointOf(skeleton, "b"), IsAt(x, 0, 0.02)) << time;
  }
  pose(skeleton, "turn", 0.5);
  // From 350 to 30 degrees the short way passes 0, so the middle is 10 and, with the setup's 10,
  // the x axis points at 20. Scales multiply, 2 * 3, and the shear of 70 turns only the y axis, to
  // 20 + 90 + 70 = 180.
  EXPECT_THAT(skeleton.bones[0].worldAxisX(), IsAt(5.638, 2.052));
  EXPECT_THAT(skeleton.bones[0].worldAxisY(), IsAt(-1, 0));
}

TEST(SkeletonPose, IkReachesBendsAndMixes) {
  // Arms of 30 and 40 that span 50 make a right angle.
  Skeleton skeleton(skeletonOf(R"({"bones": [{"name": "root"}, {"name": "upper", "length": 30},
      {"name": "lower", "parent": "upper", "x": 30, "length": 40}, {"name": "hand", "parent": "lower", "x": 40},
      {"name": "eye", "x": 50, "y": -9}, {"name": "goal", "x": 50}],
      "ik": [{"name": "arm", "bones": ["upper", "lower"], "target": "goal"},
             {"name": "look", "bones": ["eye"], "target": "goal", "mix": 0.5}],
      "animations": {"flip": {"ik": {"arm": [[0, 1, -1]]}}, "far": {"bones": {"goal": {"translate": [[0, -50, 500]]}}},
                     "mirror": {"bones": {"root": {"scale": [[0, -1, 1]]}}}}})"));
  // The elbow lies 30 * 30 / 50 = 18 along the line to the goal and 30 * 40 / 50 = 24 beside it;
  // the bend direction picks the side.
  EXPECT_THAT(pointOf(skeleton, "lower"), IsAt(18, -24));
  EXPECT_THAT(pointOf(skeleton, "hand"), IsAt(50, 0));
  EXPECT_THAT(skeleton.findBone("eye")->worldAxisX(), IsAt(0.7071, 0.7071));
  pose(skeleton, "flip", 0);
  EXPECT_THAT(pointOf(skeleton, "lower"), IsAt(18, 24));
  pose(skeleton, "mirror", 0);
  // pose itself resets nothing, and the bend set by "flip" is expected to remain: this is (18, 24)
  // mirrored.
  EXPECT_THAT(pointOf(skeleton, "lower"), IsAt(-18, 24));
  pose(skeleton, "far", 0);
  // The goal at (0, 500) is out of reach, so the arm lies straight, 30 + 40 long.
  EXPECT_THAT(pointOf(skeleton, "hand"), IsAt(0, 70));
}

TEST(SkeletonPose, ConstraintsRunInTheirCommonOrderAndKeepEarlierResults) {
  const auto posed = [](int ikOrder) {
    return Skeleton(skeletonOf(fmt::format(R"({{"bones": [{{"name": "root"}}, {{"name": "base"}},
        {{"name": "eye", "parent": "base"}}, {{"name": "goal", "y": 10}},
        {{"name": "model", "x": 20, "y": 10, "rotation": 90, "scaleX": 3}}],
        "ik": [{{"name": "look", "order": {}, "bones": ["eye"], "target": "goal"}}],
        "transforms": [{{"name": "copy", "order": 1, "bones": ["base"], "target": "model", "x": 2, "y": 4, "rotation": 90,
                         "scaleY": 2, "rotateMix": 0.5, "translateMix": 0.5, "scaleMix": 0.5, "shearMix": 0}}]}})",
                                           ikOrder)));
  };
  // The goal is (16, 16), turned by 180 degrees and scaled by 3; half of that is (8, 8), 90 degrees and 2.
  const Skeleton lookFirst = posed(0);
  EXPECT_THAT(pointOf(lookFirst, "base"), IsAt(8, 8));
  const Point axis = lookFirst.findBone("base")->worldAxisX();
  // Half of a 180 degree turn may go either way round, so only the size of y is fixed; the next
  // check takes its sign from here.
  EXPECT_THAT(Point(axis.x, std::abs(axis.y)), IsAt(0, 2));
  // The eye turned to the goal at 90 degrees while the base was still at rest; the base then
  // carries it along, leaving it on the base's y axis.
  EXPECT_THAT(lookFirst.findBone("eye")->worldAxisX(), IsAt(-axis.y, 0));
  const Skeleton lookLast = posed(2);
  // Now the eye turns last, from (8, 8). The base scales by 2, so half the distance in the eye's
  // space reaches the goal.
  EXPECT_THAT(pointOf(lookLast, "eye", std::hypot(8, 2) / 2), IsAt(0, 10));
}

TEST(SkeletonPose, PathsPlaceTurnAndStretchTheirBones) {
  // 90 to the right and then 90 down; the first curve's handles lie on its knots, so that it is not evenly paced.
  const auto posed = [](std::string_view constraint, std::string_view path = "") {
    return Skeleton(skeletonOf(fmt::format(R"({{
        "bones": [{{"name": "root"}}, {{"name": "a", "length": 50}}, {{"name": "b", "parent": "a", "length": 50}}],
        "slots": [{{"name": "s", "bone": "root", "attachment": "p"}}],
        "skins": {{"default": {{"s": {{"p": {{"type": "path", {}
            "vertices": [[30, 30], [0, 0], [0, 0], [90, 0], [90, 0], [90, 30], [90, 60], [90, 90], [60, 60]]}}}}}}}},
        "paths": [{{"name": "c", "bones": ["a", "b"], "target": "s", {}}}]}})",
                                           path, constraint)));
  };
  struct Case {
    const char* constraint;
    const char* path;
    Point a, tipOfA, b;
  };
  // Without given lengths, distances are even: b starts 50 + 30 after a, at 102.5, which is 12.5
  // down the second curve. Given lengths leave the pacing uneven: a quarter of the first curve's
  // parameter reaches only 90 * 0.15625 = 14.06. Percentages count the whole 180, and 225 runs
  // straight on past the end. A chain turns a towards (90, 80), 100 away, and puts b at its tip;
  // scaling stretches a to arrive there. The closed path wraps -14.142 back onto its closing
  // diagonal.
  const Case cases[] = {
      {R"("position": 22.5, "spacing": 30)", "", {22.5, 0}, {72.5, 0}, {90, 12.5}},
      {R"("position": 22.5, "spacing": 30)", R"("lengths": [90, 180, 0],)", {14.06, 0}, {64.06, 0}, {90, 12.5}},
      {R"("positionMode": "percent", "position": 0.75, "spacingMode": "percent", "spacing": 0.5)",
       "",
       {90, 45},
       {90, 95},
       {90, 135}},
      {R"("position": 30, "spacingMode": "fixed", "spacing": 140, "rotateMode": "chain")",
       "",
       {30, 0},
       {60, 40},
       {60, 40}},
      {R"("position": 30, "spacingMode": "fixed", "spacing": 140, "rotateMode": "chainScale")",
       "",
       {30, 0},
       {90, 80},
       {90, 80}},
      {R"("position": -14.142, "spacingMode": "fixed", "spacing": 59.142)",
       R"("closed": true,)",
       {10, 10},
       {-25.36, -25.36},
       {45, 0}},
      {R"("position": 40, "rotation": 90, "translateMix": 0.5, "spacingMode": "fixed")",
       "",
       {20, 0},
       {20, 50},
       {30, 0}},
  };
  for (const Case& c : cases) {
    const Skeleton skeleton = posed(c.constraint, c.path);
    EXPECT_THAT(pointOf(skeleton, "a"), IsAt(c.a.x, c.a.y, 0.2)) << c.constraint << c.path;
    EXPECT_THAT(pointOf(skeleton, "a", 50), IsAt(c.tipOfA.x, c.tipOfA.y, 0.2)) << c.constraint << c.path;
    EXPECT_THAT(pointOf(skeleton, "b"), IsAt(c.b.x, c.b.y, 0.2)) << c.constraint << c.path;
  }
}

constexpr std::string_view DRESSED = R"({
  "bones": [{"name": "root", "x": 100}, {"name": "turned", "rotation": 90}],
  "slots": [{"name": "cloth", "bone": "root", "attachment": "m"},
            {"name": "skin", "bone": "root", "attachment": "w", "color": "#ff808080", "blend": "screen"},
            {"name": "hit", "bone": "root", "attachment": "box"}],
  "skins": {
    "default": {
      "cloth": {"m": {"type": "mesh", "uvs": [[0, 0]], "triangles": [], "vertices": [[1, 2]]}},
      "skin": {"w": {"type": "mesh", "color": "#80ffff", "uvs": [[0, 0]], "triangles": [],
                     "vertices": [[["root", 8, 0, 0.25], ["turned", 8, 0, 0.75]]]}},
      "hit": {"box": {"type": "box", "vertices": [[0, -500]]}}},
    "heir": {"cloth": {"m": {"type": "linkedMesh", "parent": "m"}}},
    "stranger": {"cloth": {"m": {"type": "linkedMesh", "parent": "m", "inheritDeform": false}}}},
  "animations": {
    "bulge": {"deform": {"default": {"cloth": {"m": [[0, []], [1, [10, 20]]]}, "skin": {"w": [[0, [4, 0, 4, 0]]]}}}},
    "swap": {"drawOrder": [[0, {"cloth": 1}]], "slots": {"cloth": {"attachment": [[1, null]]}}}}})";

TEST(SkeletonPose, MeshesAreWeightedDeformedAndLinked) {
  Skeleton skeleton(skeletonOf(DRESSED));
  // "turned" hangs from the root at x = 100, so the weights give 0.25 * 108 + 0.75 * 100 = 102 and
  // 0.75 * 8 = 6.
  EXPECT_THAT(verticesOf(skeleton, 1), ElementsAre(IsAt(102, 6)));
  // From the cloth at 2 to the skin at 6; the box at -500 does not count.
  EXPECT_NEAR(skeleton.bounds().height, 4, 1e-3);
  // Halfway to (10, 20) the cloth moves by (5, 10), and y = 2x - 200 fits both (106, 12) and the
  // unmoved (101, 2) of the link that inherits no deformation.
  for (const auto& [skin, x] : {std::pair("default", 106), {"heir", 106}, {"stranger", 101}}) {
    skeleton.setSkinByName(skin);
    skeleton.setSlotsToSetupPose();
    pose(skeleton, "bulge", 0.5);
    EXPECT_THAT(verticesOf(skeleton, 0), ElementsAre(IsAt(x, 2 * x - 200))) << skin;
    // Offsets of 4 apply in each bone's own space before the weighting: 0.25 * 112 + 0.75 * 100
    // and 0.75 * 12.
    EXPECT_THAT(verticesOf(skeleton, 1), ElementsAre(IsAt(103, 9))) << skin;
  }
}

TEST(SkeletonPose, PiecesFollowTheDrawOrderAndMultiplyTheirColours) {
  Skeleton skeleton(skeletonOf(DRESSED));
  skeleton.color.blue = 0.5;
  SkeletonMesh mesh;
  pose(skeleton, "swap", 0);
  mesh.build(skeleton);
  ASSERT_EQ(mesh.pieces().size(), 2);
  // The skin's piece comes first because the cloth moved one place back; the hit box makes no
  // piece.
  EXPECT_EQ(mesh.pieces()[0].blend, SlotData::SCREEN);
  // Skeleton, slot and attachment multiply per channel: blue is 0.5 * 0.5 * 1, or 0x40, and red 1
  // * 1 * 0.5, or 0x80. The slot's last two digits are its alpha.
  EXPECT_EQ(mesh.verticesOf(mesh.pieces()[0])[0].color, 0x808040);
  EXPECT_NEAR(mesh.verticesOf(mesh.pieces()[0])[0].alpha, 0.5, 0.01);
  pose(skeleton, "swap", 1);
  mesh.build(skeleton);
  EXPECT_EQ(mesh.pieces().size(), 1);
}

}  // namespace
}  // namespace vyx
