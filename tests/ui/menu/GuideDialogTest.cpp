/*
 * Opens guide dialogs from small made-up guides and turns their pages by touching the dimmed area
 * outside the panel. The show functions return the dialog, or null when there is nothing to show,
 * and in both cases the callback is due exactly once: at closing or at once. The fixture keeps the
 * dialog in dialog_ for its lookups, so open has to run before text and picture.
 */
#include "ui/menu/GuideDialog.h"

#include "data/master/GameSetting.h"
#include "platform/display/Image.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "support/ui/UiTest.h"

namespace vyx {
namespace {

class GuideDialogTest : public UiTest {
protected:
  /// Of the guide whose three pictures the sample game has.
  static Ref<GuideDef> guide(int images, int texts, int count, int type = GuideDef::LAYOUT_IMAGE_TEXT) {
    auto def = make<GuideDef>();
    def->id = 1;
    def->type = type;
    // Picture ids start at 1 but page texts at "Page 0".
    for (int i = 1; i <= images; ++i) def->rsrcIds.push_back(i);
    for (int i = 0; i < texts; ++i) def->text.push_back("Page " + std::to_string(i));
    // The number of pages that follow the start page, so start 0 with count 2 runs through pages
    // 0, 1 and 2.
    def->guideCount = count;
    return def;
  }

  void open(const Ref<GuideDialog>& dialog) {
    // Ends this helper alone; the calling test runs on after a failure.
    ASSERT_TRUE(dialog);
    dialog_ = dialog;
    stepUntil([this] { return Engine::getTopScene() == dialog_ && !Engine::isSceneTransitioning(); });
    wait(0.5);
  }
  /// Outside the panel.
  void touchDim() { tap(Point(320, 120)); }
  std::string text(std::string_view name) const { return DisplayTreeUtil::get<ColorTextField>(*dialog_, name)->text(); }
  Ref<Texture> picture() const { return DisplayTreeUtil::get<Image>(*dialog_, "image")->texture(); }

  Ref<GuideDialog> dialog_;
  int calls = 0;
  const Action done = bind([this] { ++calls; });
};

TEST_F(GuideDialogTest, EachTouchOfTheDimTurnsAPageAndTheLastCloses) {
  struct Case {
    int images, texts, start, count;
    bool slides;
    std::vector<std::string> pages;
  };
  // With three pictures the page slides; with one, the picture stays and the text alone changes. A
  // count of 0 leaves the start page as the last, so the first touch closes it.
  for (const Case& it : {Case{3, 3, 0, 2, true, {"Page 1", "Page 2"}},
                         {1, 3, 0, 2, false, {"Page 1", "Page 2"}},
                         {3, 3, 1, 1, true, {"Page 2"}},
                         {3, 3, 0, 0, false, {}}}) {
    SCOPED_TRACE(testing::Message() << it.images << " pictures from page " << it.start);
    calls = 0;
    open(GuideDialog::show(guide(it.images, it.texts, it.count), it.start, done));
    EXPECT_EQ(text("message"), "Page " + std::to_string(it.start));
    const Ref<Texture> first = picture();
    for (const std::string& page : it.pages) {
      touchDim();
      // Has to be read before the wait: touch input is locked just while a page slides, and the
      // next touch needs it free again.
      EXPECT_EQ(Engine::isTouchInputLocked(), it.slides);
      wait(0.6);
      EXPECT_EQ(text("message"), page);
      if (!it.slides) {
        EXPECT_EQ(picture(), first);
      }
    }
    EXPECT_EQ(calls, 0);
    tap(Point(320, 560));
    wait(0.6);
    EXPECT_EQ(calls, 0) << "the panel turns no page";
    touchDim();
    stepUntil([this] { return calls == 1; });
    EXPECT_NE(Engine::getTopScene(), dialog_);
  }
}

TEST_F(GuideDialogTest, WithoutPagesToShowItCallsBackAtOnce) {
  EXPECT_FALSE(GuideDialog::show(nullptr, 0, done));
  EXPECT_FALSE(GuideDialog::showNotice(-5, 0, done));
  for (const int type : {GuideDef::LAYOUT_TEXT, GuideDef::LAYOUT_OTHER, 9}) {
    EXPECT_FALSE(GuideDialog::show(guide(1, 1, 0, type), 0, done)) << type;
  }
  // One call for the null guide, one for the unknown id and three for the layouts without pages to
  // show.
  EXPECT_EQ(calls, 5);
  step(2);
  EXPECT_FALSE(Engine::getTopScene().as<GuideDialog>());
}

TEST_F(GuideDialogTest, ANoticeOfPagesThatSlideIsTitledAsOne) {
  // This guide has two pages, so the first touch turns and the second closes.
  open(GuideDialog::showNotice(NoticeFlagData::NOTICE_GUIDE_BASE_ID + NoticeFlagData::NOTICE_BOOK_DETAIL, 0, done));
  EXPECT_EQ(text("title"), "Something new");
  touchDim();
  wait(0.6);
  touchDim();
  stepUntil([this] { return calls == 1 && Engine::getTopScene() != dialog_ && !Engine::isSceneTransitioning(); });

  const auto listed = guide(1, 1, 0, GuideDef::LAYOUT_IMAGE_TEXT_LIST);
  // showNotice looks guides up by id, so the made-up one has to be entered in the game settings
  // first.
  GameSetting::def()->guideMap.set(listed->id, listed);
  open(GuideDialog::showNotice(listed->id, 0, done));
  EXPECT_EQ(text("title"), "Guide");
}

}  // namespace
}  // namespace vyx
