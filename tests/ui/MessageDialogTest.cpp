/*
 * Drives the shared message dialog through a running interface: its queue of requests, its
 * buttons, its growth with the text and its pictures. A request is made with a type, a message and
 * a callback; requests made while one is open wait for their turn, and each answer is noted as the
 * message and the button's number. That makes the order of the answers as visible as the buttons.
 * The dialog is one for the whole program, so a test that goes through several cases dismisses
 * each before the next.
 */
#include "ui/MessageDialog.h"

#include <set>

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "net/ApplicationSettings.h"
#include "platform/display/Image.h"
#include "platform/display/text/TextField.h"
#include "platform/host/Png.h"
#include "protocol/records/GameDef.h"
#include "sorv/text/ColorTextField.h"
#include "support/server/TestServer.h"
#include "support/ui/UiTest.h"

namespace vyx {
namespace {

using testing::ElementsAre;
using Dialog = MessageDialog;

class MessageDialogTest : public UiTest {
protected:
  using UiTest::UiTest;

  void ask(int type, const std::string& message, const std::string& title = {}, const std::string& picture = {}) {
    const auto note = [this, message](int button) { answers.push_back(message + " " + std::to_string(button)); };
    Dialog::show(type, message, bind(note), title, Dialog::TYPE_DIALOG_NORMAL, picture);
  }
  void dismiss() {
    Dialog::hide();
    waitUntilGone("MessageDialog");
  }
  Rect areaOf(const std::string& name) const { return find("MessageDialog/" + name)->getBounds(nullptr); }
  std::vector<std::string> labels() const {
    std::vector<std::string> texts;
    for (const char* path : {"btn0/text", "btn1/text", "btn2/text"}) {
      // A button that the layout lacks adds nothing, so the length of the list tests the number of
      // buttons as well.
      if (const auto label = find(path).as<TextField>()) texts.push_back(label->text());
    }
    return texts;
  }

  std::vector<std::string> answers;
};

TEST_F(MessageDialogTest, WaitsForItsLayoutsAndAnswersEachRequestOnceInTurn) {
  ask(Dialog::TYPE_MESSAGE_THREE_CHOICES, "first");
  Engine::lockTouchInput("test");
  Dialog::showWithoutCallback(Dialog::TYPE_MESSAGE, "second");
  // Of the two requests made under the lock, the one without a callback leaves it on and the one
  // with a callback releases it.
  EXPECT_TRUE(Engine::isTouchInputLocked());
  ask(Dialog::TYPE_MESSAGE_CONFIRM, "third");
  EXPECT_FALSE(Engine::isTouchInputLocked());

  tap("btn2");
  // The first request is answered already. Neither this tap nor the hide may answer it again or
  // use up the request that waits behind it.
  tap(areaOf("btn0").center());
  Dialog::hide();
  wait(1);
  EXPECT_THAT(answers, ElementsAre("first 2"));
  EXPECT_TRUE(sees("second"));
  // A single button moves to the middle of the stage, which is 640 wide.
  EXPECT_NEAR(areaOf("btn0").center().x, 320, 1);
  tap("btn0");
  tap("btn1");
  waitUntilGone("MessageDialog");
  EXPECT_THAT(answers, ElementsAre("first 2", "third 1"));
}

TEST_F(MessageDialogTest, TheTypeAndTheLayoutDecideTheButtons) {
  struct Case {
    int type;
    std::string title;
    std::vector<std::string> labels;
  };
  // The same three-choice type has only two buttons once it has a title, and a type that is not
  // known gets a lone "Close".
  for (const Case& each :
       std::vector<Case>{{Dialog::TYPE_MESSAGE_THREE_CHOICES_TOS, "", {"Agree", "Decline", "Read the terms"}},
                         {Dialog::TYPE_ERROR, "", {"OK"}},
                         {Dialog::TYPE_MESSAGE_THREE_CHOICES, "Title", {"Yes", "No"}},
                         {99, "Title", {"Close"}}}) {
    ask(each.type, "text", each.title);
    waitForText("text");
    EXPECT_EQ(labels(), each.labels);
    dismiss();
  }
  // The harness reports a label without a text.
  for (int type = 0; type <= Dialog::TYPE_MESSAGE_CONFIRM2; ++type) {
    ask(type, "text");
    waitForText("text");
    dismiss();
  }
}

TEST_F(MessageDialogTest, OnlyHideClosesTheTypeThatStays) {
  // With no dialog open this has to leave the next request unharmed.
  Dialog::hide();
  ask(Dialog::TYPE_MESSAGE_NOT_CLOSE, "stay");
  tap("btn0");
  pressKey(Key::BACK);
  wait(1);
  EXPECT_THAT(answers, ElementsAre());
  dismiss();
  // Closing by hide still runs the callback, with button 0.
  EXPECT_THAT(answers, ElementsAre("stay 0"));
}

TEST_F(MessageDialogTest, ACallbackMayThrowOrRecoverAndRecoveryDestroysWaitingCallbacks) {
  expectWarning("spoilt");
  // The error ends as a warning and must not keep the next request from its turn.
  Dialog::show(Dialog::TYPE_ERROR, "throws", bind([] { throw Error("spoilt"); }));
  Dialog::show(Dialog::TYPE_ERROR, "recovers", bind([this] {
                 // Recovery runs inside a callback of the dialog itself. It drops the requests
                 // that wait, but the one made right after it has to be shown in the new scene.
                 Engine::recoverScene();
                 ask(Dialog::TYPE_MESSAGE, "after");
               }));
  const auto captured = std::make_shared<int>();
  Dialog::show(Dialog::TYPE_ERROR, "dropped", bind([captured] { ADD_FAILURE(); }));

  tap("btn0");
  waitForText("recovers");
  tap("btn0");
  waitFor("recovery");
  // Only the test's own pointer is left: the waiting callback was destroyed, not merely skipped.
  EXPECT_EQ(captured.use_count(), 1);
  tap("btn0");
  waitUntilGone("MessageDialog");
  EXPECT_THAT(answers, ElementsAre("after 0"));
}

TEST_F(MessageDialogTest, AnotherRequestBringsItBackAboveTheLoadingOverlay) {
  ask(Dialog::TYPE_CONNECTION_ERROR, "download");
  waitForText("download");
  Engine::showLoading();
  // The overlay came up over the open dialog. Asking again has to lift the dialog above it, or the
  // tap below would not reach the button.
  ask(Dialog::TYPE_CONNECTION_ERROR_DOWNLOAD, "time-out");
  tap("btn0");
  waitForText("time-out");
  EXPECT_THAT(answers, ElementsAre("download 0"));
}

TEST_F(MessageDialogTest, ComesBackAfterBeingSweptOffThePopUpLayer) {
  ask(Dialog::TYPE_MESSAGE, "swept", "Title");
  waitForText("swept");
  // Takes the dialog off the layer without its own hide, so the next request must not wait for an
  // answer to the swept one.
  Engine::removePopUp(nullptr, true, true);
  ask(Dialog::TYPE_MESSAGE, "next");
  waitForText("next");
  EXPECT_FALSE(sees("swept"));
}

TEST_F(MessageDialogTest, GrowsWithItsMessageAndShrinksAgain) {
  ask(Dialog::TYPE_CONNECTION_ERROR, Shell::get().getUIText("message.connection.error"));
  shot("message");
  // The height for a short message, to which the dialog has to return at the end.
  const Rect usual = areaOf("mat0");
  dismiss();

  // The sentence has 50 characters with its space, so the texts run to 400 and 1500.
  for (const int sentences : {8, 30}) {
    std::string text;
    for (int i = 0; i < sentences; ++i) text += "Books that wander off at night come back by dawn. ";
    ask(Dialog::TYPE_MESSAGE_THREE_CHOICES_TOS, text);
    shot("message-long-" + std::to_string(sentences));
    EXPECT_GT(areaOf("mat0").height, usual.height + 150);
    // The plate grows up and down alike: 568 is half of the stage's 1136.
    EXPECT_NEAR(areaOf("mat0").center().y, 568, 1);
    EXPECT_GT(areaOf("mat0").y, 40);
    EXPECT_LT(areaOf("message").bottom(), areaOf("btn0").y);
    EXPECT_LT(areaOf("btn2").bottom(), areaOf("mat0").bottom());
    dismiss();
  }
  ask(Dialog::TYPE_MESSAGE, "Short again.");
  wait(1);
  EXPECT_NEAR(areaOf("mat0").height, usual.height, 0.01);
}

TEST_F(MessageDialogTest, APictureTakesThePlaceOfTheMessageUnlessItComesLate) {
  TestServer server;
  ApplicationSettings::setHostPattern(server->url());
  server.staticDir.write("late.png", encodePng(Bitmap(8, 8, 0xFFFF0000)));
  server.staticDir.write("rsrc/dialog/news.png", encodePng(Bitmap(200, 100, 0xFF4C9BE3)));
  server.inject("late.png", Fault::delay(3000));

  ask(Dialog::TYPE_MESSAGE, "late", "Late", server->url() + "/vyx/static/late.png");
  waitForText("Late");
  dismiss();
  ask(Dialog::TYPE_SYSTEMMAIL_URL, "unseen", "New books have arrived", "news");
  // Lets the delayed red picture arrive while the second dialog is open, where it must not be
  // drawn.
  wait(5);
  shot("message-picture");
  // Proves that the late picture was really asked for.
  EXPECT_EQ(server.count("late.png"), 1);
  EXPECT_FALSE(sees("unseen"));
  EXPECT_THAT(pixelAt(320, areaOf("image").center().y), isColor(0x4C9BE3));
  // The file measures 200 by 100, and scaling must keep that ratio.
  EXPECT_NEAR(areaOf("image").width / areaOf("image").height, 2, 0.01);
}

// The text layout centres a line only when no line of its text had to wrap; a message that breaks by itself reads as
// left-aligned beside the others. So every text that a dialog may show fits its width line by line, and a longer one
// breaks where its writer chose.
TEST_F(MessageDialogTest, EveryMessageFitsItsLinesIntoTheDialog) {
  ASSERT_TRUE(GameSetting::def());
  // Shown elsewhere, in fields of their own width.
  const std::set<std::string, std::less<>> elsewhere = {
      "%guildCreate.rules", "friend.list.follower", "skill.charenge.chance", "takeover.pass.code.issue.mailto_body"};
  ask(Dialog::TYPE_MESSAGE, "Ag");
  const auto field = waitFor("MessageDialog/message").as<ColorTextField>();
  ASSERT_TRUE(field);
  // The height of one unwrapped line. The same field then measures every text, so no dialog has to
  // be opened for each.
  const double oneLine = field->textBounds().height;
  std::vector<std::string> wrapped;
  for (const auto& [key, text] : GameSetting::def()->dict->uitext) {
    if (elsewhere.contains(key)) continue;
    // Breaks chosen by the writer are taken out first; what still takes a second line has wrapped
    // by itself.
    for (const std::string& line : StringUtil::split(text, "\n")) {
      field->setText(line);
      // One line stays below one and a half times the height and two lines exceed it, which leaves
      // room for small differences between glyphs.
      if (field->textBounds().height > oneLine * 1.5) wrapped.push_back(std::string(key) + ": " + line);
    }
  }
  EXPECT_THAT(wrapped, testing::IsEmpty());
}

class MessageDialogOnTablet : public MessageDialogTest {
protected:
  MessageDialogOnTablet() : MessageDialogTest({"ios", 1536, 2048}) {}
};

TEST_F(MessageDialogOnTablet, IsCentredAndPutsYesOnTheRight) {
  for (const std::string title : {"A letter from the keeper", ""}) {
    ask(Dialog::TYPE_SYSTEMMAIL_REVIEW_CONFIRM, "Are you enjoying the library?\n図書館は楽しいですか？", title);
    shot(title.empty() ? "message-tablet" : "message-titled");
    // At a stage height of 1136 this screen is 1136 * 1536 / 2048 = 852 wide, with its middle at
    // 426.
    EXPECT_NEAR(areaOf("mat0").center().x, 426, 1);
    EXPECT_GT(areaOf("btn0").x, areaOf("btn1").right());
    dismiss();
  }
}

}  // namespace
}  // namespace vyx
