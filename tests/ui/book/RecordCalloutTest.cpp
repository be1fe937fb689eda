/*
 * Checks when the book status balloon opens, refills and closes. The fixture builds the callout
 * from its layout and puts a base on the stage for it to point at. The tests then call show()
 * repeatedly, where the result depends on what the previous call or touch left open.
 */
#include <gtest/gtest.h>

#include "platform/display/Quad.h"
#include "sorv/text/ColorTextField.h"
#include "support/ui/UiTest.h"
#include "ui/book/BookStatusCallout.h"

namespace vyx {
namespace {

class RecordCalloutTest : public UiTest {
protected:
  RecordCalloutTest() {
    // The callout is null until the layout arrives in this callback, so the constructor waits for
    // it before any test can use it.
    Engine::setupLayout("_BookStatusCallout", bind([this](const Ref<BuiltLayout>& built) {
                          callout = make<BookStatusCallout>(built->root());
                        }));
    waitUntil("the callout's layout", [this] { return static_cast<bool>(callout); });
    base->setPosition(270, 700);
    Engine::getTopScene()->addChild(base);
  }
  // Runs before the destructor of UiTest, while the fixture's own members still exist.
  ~RecordCalloutTest() override { callout->dispose(); }

  static Ref<BookData> book(std::int32_t hp) {
    auto made = make<BookData>();
    made->status = make<StatusParam>();
    made->status->maxHp = hp;
    made->status->atk = 2;
    return made;
  }
  std::string shownHp() const { return find("Callout/hp").as<ColorTextField>()->text(); }

  Ref<BookStatusCallout> callout;
  Ref<Quad> base = make<Quad>(100, 100);
};

TEST_F(RecordCalloutTest, TheRecordShownClosesItsBalloonAndAnotherFillsIt) {
  const auto first = book(120);
  callout->show(first, base);
  waitFor("Callout/hp");
  EXPECT_EQ(shownHp(), "120");
  EXPECT_EQ(find("Callout/atk").as<ColorTextField>()->text(), "2");

  // A second call with the record already on show acts as a toggle and closes the balloon.
  callout->show(first, base);
  waitUntilGone("Callout");
  EXPECT_FALSE(callout->isShown());
  callout->show(first, base);
  waitFor("Callout/hp");

  callout->show(book(90), base);
  waitFor("Callout/hp");
  EXPECT_EQ(shownHp(), "90");

  // A book without figures shows zeros; no book, or a base off the stage, closes the balloon.
  callout->show(make<BookData>(), base);
  waitFor("Callout/hp");
  EXPECT_EQ(shownHp(), "0");
  callout->show(nullptr, base);
  waitUntilGone("Callout");
  // This base was never added to the stage. The balloon is already closed, so the check shows that
  // such a call does not open it.
  callout->show(first, make<Quad>());
  EXPECT_FALSE(callout->isShown());
}

TEST_F(RecordCalloutTest, ATouchOutsideClosesTheBalloonAndTheSameRecordOpensItAgain) {
  const auto first = book(120);
  callout->show(first, base);
  waitFor("Callout/hp");
  tap(Point(320, 100));
  waitUntilGone("Callout");
  // The touch must also make the callout forget its record, or this call would count as the
  // closing half of the toggle.
  callout->show(first, base);
  waitFor("Callout/hp");
  EXPECT_EQ(shownHp(), "120");
}

}  // namespace
}  // namespace vyx
