/*
 * Writes small layouts and pictures into the fixture's folders, builds elements from them and
 * checks the result, from property order to copies and error messages. Layouts are given either by
 * file name or as JSON text, and loading goes on over several steps, so the tests let steps pass
 * before they look. Built layouts are then handed to the extractor, which makes fresh copies from
 * the same data. The last test builds nothing and looks at the findings of the static check
 * instead.
 */
#include "layout/LayoutBuilder.h"

#include "layout/AssetMediator.h"
#include "layout/EmbeddedLayouts.h"
#include "layout/LayoutCheck.h"
#include "layout/SpriteExtractor.h"
#include "platform/controls/scroll/ScrollContainer.h"
#include "platform/display/Image.h"
#include "platform/display/element/ElementClasses.h"
#include "platform/display/text/TextField.h"
#include "sorv/core/SorvGlobal.h"
#include "support/layout/LayoutFixture.h"

namespace vyx {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

using LayoutBuilderTest = LayoutFixture;

// Lists direct children in drawing order, with a space after each name, so expected texts end with
// a space too.
std::string namesIn(const DisplayObjectContainer& container) {
  std::string names;
  for (const auto& child : container.children()) names += child->name() + " ";
  return names;
}

TEST_F(LayoutBuilderTest, AppliesParametersByRankWhateverTheirOrderInTheFile) {
  writePicture("bg-mat", 40, 20);
  writeLayout("Screen", R"({"cls": "Sprite", "children": [
    {"cls": "Quad", "constructorParams": [{"value": 10}, {"value": 10}],
     "params": {"rotation": 1, "scaleX": 2, "width": 50, "height": 30, "name": "quad", "unheardOf": 1}},
    {"cls": "Image", "constructorParams": [{"cls": "NineSlice", "textureName": "bg-mat", "scaleRatio": [0.25, 0.5, 0.5, 0.25]}],
     "params": {"name": "plain"}, "customParams": {"customComponentClass": "Missing"}},
    {"cls": "Image", "constructorParams": [{"value": "no texture"}], "params": {"name": "touchable", "touchable": true,
     "texture": {"cls": "ThreeSlice", "textureName": "bg-mat", "scaleRatio": [0.25, 0.5, "vertical"]}}},
    {"cls": "TextField", "constructorParams": [{"value": 100}, {"value": 30}], "params": {"name": "text"},
     "customParams": {"localizeKey": "hello"}}]})");
  const auto layout = load("Screen");
  // The quad starts at 10 x 10. Width 50 alone would give a scaleX of 5, so the 2 shows that
  // scaleX is applied after the width. No scaleY is given, so height 30 decides it: 30 / 10 = 3.
  EXPECT_EQ(layout->get("quad")->scaleX(), 2);
  EXPECT_EQ(layout->get("quad")->scaleY(), 3);
  EXPECT_FALSE(layout->get("plain")->touchable());
  EXPECT_TRUE(layout->get("touchable")->touchable());
  // The grid is in pixels of the 40 x 20 picture: x is 0.25 * 40 = 10, y is 0.5 * 20 = 10, the
  // width 0.5 * 40 = 20 and the height 0.25 * 20 = 5. The vertical ThreeSlice below spans the full
  // width and cuts only y: 0.25 * 20 = 5, then 0.5 * 20 = 10.
  EXPECT_EQ(layout->get<Image>("plain")->scale9Grid(), Rect(10, 10, 20, 5));
  EXPECT_EQ(layout->get<Image>("touchable")->scale9Grid(), Rect(0, 5, 40, 10));
  EXPECT_EQ(layout->get<TextField>("text")->text(), "Hello");
  // The texture cache is set only for the time of a build and must be gone afterwards, here as
  // well as after a failed build.
  EXPECT_FALSE(AssetMediator::textureCache());
}

TEST_F(LayoutBuilderTest, AppendsSubLayoutsAndLeavesOutWhatIsForTheEditor) {
  writeLayout("_Part",
              R"({"cls": "Sprite", "params": {"x": 9}, "children": [{"cls": "Sprite", "params": {"name": "lent"}}]})");
  const auto layout = load(R"({"layout": {"cls": "Sprite", "customParams": {"source": "_Part"}, "children": [
    {"cls": "Sprite", "params": {"name": "own"}, "effectData": {"appearTime": 2}},
    {"cls": "Texture", "textureName": "never-loaded", "customParams": {"forEditor": true}}]}})");
  // The layout's own children come first and those of the sub-layout follow. The sub-layout's root
  // is dropped together with its x of 9, which is why the root below stays at 0.
  EXPECT_EQ(namesIn(*layout->root()), "own lent ");
  EXPECT_EQ(layout->object->x(), 0);
  EXPECT_EQ(layout->params.size(), 4);
  EXPECT_EQ(layout->get("own")->userObject()["effectData"]["appearTime"].number(), 2);
  EXPECT_TRUE(layout->get("lent")->userObject().isNull());
}

TEST_F(LayoutBuilderTest, AnInvalidLayoutIsAnErrorWithItsName) {
  writeAtlas("ui", {"a"});
  writeLayout("_Loop", R"({"cls": "Sprite", "customParams": {"source": "_Loop"}})");
  // Cut off in the middle on purpose, so that parsing it fails.
  packageDir.write("rsrc/json/_Torn.json", "{\"layout\": ");
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"({"cls": "Sprite", "customParams": {"source": "_Loop"}})", "\"_Loop\": it includes itself"},
      {R"({"cls": "Sprite", "customParams": {"source": "_Torn"}})", "\"_Torn\""},
      {R"({"cls": "Wizard"})", "\"Wizard\" not found"},
      {R"({"cls": "MovieClip"})", "\"MovieClip\""},
      {R"({"cls": "Sprite", "params": {"x": "far"}})", "\"x\""},
      {R"({"cls": "Image", "params": {"texture": {"cls": "Texture", "textureName": "ui@b"}}})", "\"ui@b\" not found"},
      {"7", "no root"},
  };
  int number = 0;
  for (const auto& [root, message] : cases) {
    // Each case gets a name of its own, so the name in the error must come from the layout that
    // was just requested.
    const std::string name = "Bad" + std::to_string(++number);
    writeLayout(name, root);
    // The callback must stay silent when a layout fails. The steps give the load time to end,
    // after which exactly one error has to be waiting.
    LayoutLoader::setupLayout(name, bind([] { FAIL(); }));
    step(10);
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr(name), HasSubstr(message)))) << root;
    EXPECT_FALSE(AssetMediator::textureCache());
  }
}

TEST_F(LayoutBuilderTest, AQueueWaitsForItsOwnElementsAndForNoCallbackThatIsGone) {
  struct Loader : Sprite {
    Loader() : queue(SorvGlobal::getTaskQueue()) {
      // Nothing reports this task as done, so the queue stays open until the test calls taskDone
      // itself.
      queue->addTask(bindStatic([] {}));
    }
    Ref<TaskQueue> queue;
  };
  ElementClasses::add<Loader>("Loader");
  writeLayout("Loads", R"({"cls": "Loader"})");
  const auto queue = make<TaskQueue>();
  const auto otherQueue = make<TaskQueue>();
  const auto gone = make<Object>();
  Ref<Loader> loader;
  LayoutLoader::setupLayoutForTask(queue, "Loads",
                                   bind([&](const Ref<BuiltLayout>& built) { loader = built->root<Loader>(); }));
  LayoutLoader::setupLayoutForTask(queue, "Loads", gone->bind([] {}));
  // The owner goes before the queue starts, so this request has nobody left to call. If it still
  // built its layout, a second Loader would add a second open task and the single taskDone below
  // would not finish the queue.
  gone->dispose();
  // Another queue is made current to show that the elements still get the queue of their own
  // request, and that the build puts the previous one back.
  SorvGlobal::setCurrentQueue(otherQueue);
  queue->startTask();
  step(10);
  ASSERT_EQ(loader->queue, queue);
  EXPECT_FALSE(queue->isFinished());
  queue->taskDone();
  EXPECT_TRUE(queue->isFinished());
  EXPECT_EQ(SorvGlobal::getTaskQueue(), otherQueue);
}

TEST_F(LayoutBuilderTest, CopiesAreAsTheFileDescribesThemAndOutliveTheCache) {
  ElementClasses::add<ScrollContainer>("ScrollContainer");
  writePicture("bg-row");
  const auto layout = load(R"({"layout": {"cls": "ScrollContainer", "children": [
    {"cls": "Sprite", "params": {"name": "group"}, "children": [{"cls": "Sprite", "params": {"name": "row", "x": 1}}]},
    {"cls": "Image", "constructorParams": [{"cls": "Texture", "textureName": "bg-row"}], "params": {"name": "row", "x": 2}}]}})");
  // The cache is emptied and a live child moved before any copy is made. A copy must therefore
  // take x 2 from the layout data, not 50 from the child, and still have its picture, which gives
  // it its width.
  TextureCollector::clearAll();
  const auto scroller = layout->root<ScrollContainer>();
  scroller->viewPort().getChildAt(1)->setX(50);
  const auto whole = SpriteExtractor::forGross(layout->object, layout);
  // Two elements are called "row": a sprite at x 1 inside the group and the image at x 2. The
  // image is the one expected.
  const auto copy = whole->duplicateContainer<Image>("row");
  EXPECT_EQ(copy->x(), 2);
  EXPECT_EQ(copy->width(), 8);
  EXPECT_EQ(namesIn(whole->duplicateAll<ScrollContainer>()->viewPort()), "group row ");

  // This takes the children out of the container to serve as patterns, so the copy of the whole
  // container is checked before it.
  const auto items = SpriteExtractor::forScrollContainer(scroller, layout);
  EXPECT_EQ(scroller->viewPort().numChildren(), 0);
  EXPECT_EQ(items->duplicateScrollContainerItemAt()->name(), "group");
  EXPECT_EQ(items->duplicateScrollContainerItem("row")->x(), 2);

  EXPECT_THAT([&] { whole->duplicateScrollContainerItemAt(); }, ThrowsMessage<Error>("invalid call for TYPE_GROSS"));
  EXPECT_THAT([&] { items->duplicateAll(); }, ThrowsMessage<Error>("item not available."));
  // There are two items, so index 2 is the first one past the end.
  EXPECT_THROW(items->duplicateScrollContainerItemAt(2), Error);
  // The copy is not an element of this layout, so no data can be looked up for it.
  EXPECT_THAT([&] { SpriteExtractor::forGross(copy, layout)->duplicateAll(); },
              ThrowsMessage<Error>("layout data was not found for item"));
}

TEST_F(LayoutBuilderTest, TheCheckListsNamesAndRefusesWhatTheClientWouldIgnore) {
  const LayoutReport report =
      checkLayout(Json::parse(R"({"layout": {"cls": "Sprite", "customParams": {"source": "_Part"},
    "tweenData": [{"std": "FADE_IN"}, {"time": 1, "from": {"size": 0}, "properties": {"delay": 1, "transition": "wobble"}}],
    "children": [
      {"cls": "Image", "constructorParams": [{"cls": "Texture", "textureName": "ui@a"}], "params": {"name": "a", "x": "1", "tint": 0},
       "children": [{"cls": "Wizard"}]},
      {"cls": "TextField", "params": {"text": "%title"}}]}})"));
  // The order counts. A path is made of names, or of the class where an element has no name, and
  // an element's own problems come before those of its children. The Wizard is still checked
  // although its parent takes no children.
  EXPECT_THAT(report.problems,
              ElementsAre("/Sprite: unknown transition \"wobble\"", "/Sprite: no tween can move \"size\"",
                          "/Sprite/a: wrong kind of value for \"x\"", "/Sprite/a: unknown property \"tint\"",
                          "/Sprite/a: no children fit into \"Image\"", "/Sprite/a/Wizard: unknown class \"Wizard\""));
  EXPECT_THAT(report.textures, ElementsAre("ui@a"));
  EXPECT_THAT(report.subLayouts, ElementsAre("_Part"));
  EXPECT_THAT(report.templates, ElementsAre("FADE_IN"));
  EXPECT_THAT(report.textKeys, ElementsAre("%title"));
  EXPECT_THAT(checkLayout(ParsedLayouts::top()).problems, IsEmpty());
  EXPECT_THAT(checkLayout(ParsedLayouts::loading()).problems, IsEmpty());
}

}  // namespace
}  // namespace vyx
