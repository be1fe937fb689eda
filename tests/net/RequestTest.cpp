/*
 * Checks the numbered, encrypted requests that a logged-in client sends: their bytes, their order,
 * their repeats and the ways in which they fail. The server echoes a text and adds the same text
 * after a plus as an extra, so a full answer to "a" leaves "a" and "+a" in the list. Requests go
 * out one at a time, each under its own number, and a repeat keeps the number. Tests queue faults
 * on the server, step through the time limits, and compare the numbers that arrived with the
 * answers delivered.
 */
#include "base/ByteWriter.h"
#include "net/NetTest.h"

namespace vyx {
namespace {

constexpr std::int32_t ECHO_REQUEST = 0x01000063;
const std::string MISMATCH = "dialog 10 <message.error.response_mismatch>";
const std::string RETRY = "dialog 11 <message.connection.error>";

class GameRequest : public NetTest {
protected:
  GameRequest() {
    server->on(ECHO_REQUEST, [this](server::Request& request) {
      // Counts how often the request is carried out, not how often it arrives, so a repeat that is
      // answered without running again does not add to it.
      ++runs;
      request.extras = {"+" + request.packet.payloadObj0.text()};
      return request.packet.payloadObj0;
    });
    logIn();
    session().setExtraResponseCallback(into(answers));
  }

  /// Its answer adds the text to `answers`, and its extra the same after a plus.
  void send(const std::string& text, bool forwardTitle = false) {
    // Each request checks for its own text, so an answer handed to the wrong callback fails the
    // test. With forwardTitle a failure ends the request at once; without it, a cut or an error
    // code leads to a repeat and then to the retry dialog.
    const auto check = [this, text](const Value& answer) {
      EXPECT_EQ(answer.toString(), text);
      answers.push_back(text);
    };
    session().sendRequest(PacketUtil::createWithObject(ECHO_REQUEST, text), bind(check), forwardTitle);
  }

  void settle() {
    // Ends when the client stops waiting, which does not mean that an answer was delivered.
    stepUntil([] { return !session().isResponseWaiting(); });
  }

  std::vector<int> numbers() {
    std::vector<int> sent;
    for (const auto& request : server.requests("main")) sent.push_back(request.packet->sequence);
    return sent;
  }

  int runs = 0;
};

TEST_F(GameRequest, TravelsAsTheseBytes) {
  // Both directions use the session's key and put the 16 bytes of the initialization vector after
  // the encrypted part. In the answer, B5 is the request's number, 181, and 61 is "a"; "x" and "y"
  // arrive as extras. In the request, the number stands at the end as 00B5.
  const Bytes key = server->sessions.find(session().getSessionId())->key;
  const Bytes iv(16, 7);
  ByteWriter answer;
  answer.writeI8(64);
  answer.writeBytes(
      crypto::aesEncrypt(key, iv, crypto::fromHex("B5 0006 0001 61  0001 0002 0006 0001 78 0006 0001 79")));
  answer.writeBytes(iv);
  server.inject("main", Fault::body(answer.take()));
  send("a");
  settle();
  EXPECT_THAT(answers, ElementsAre("a", "x", "y"));

  const auto request = server.requests("main").at(0);
  const Bytes message = crypto::fromBase64(request.field("e"));
  EXPECT_EQ(request.field("s"), session().getSessionId());
  EXPECT_EQ(crypto::aesDecrypt(key, ByteView(message).last(16), ByteView(message).first(message.size() - 16)),
            crypto::fromHex("000C 01000063 00000000 0000 0006 0001 61 0000 00B5"));
}

TEST_F(GameRequest, NumbersSkipACancelAndWrap) {
  send("a");
  settle();
  // With nothing under way, cancel() returns false but still uses up 182. The 74 texts that follow
  // take 183 to 256, and the last of these is sent as 0.
  EXPECT_FALSE(session().cancel());
  for (int i = 0; i < 74; ++i) send(std::to_string(i));
  stepUntil([this] { return answers.size() == 2 * 75; });
  std::vector<int> expected{181};
  for (int number = 183; number <= 256; ++number) expected.push_back(number % 256);
  EXPECT_EQ(numbers(), expected);
}

TEST_F(GameRequest, GoesAgainAfterSevenSecondsAndIsAnsweredOnce) {
  // The first sending of "a" is answered after 8 seconds, its repeat at 7 seconds without delay,
  // and "b" after 3 seconds. The delay of 0 is there so that the third fault falls on "b".
  server.inject("main", Fault::delay(8000));
  server.inject("main", Fault::delay(0));
  server.inject("main", Fault::delay(3000));
  send("a");
  send("b");
  stepMillis(6900);
  EXPECT_THAT(numbers(), ElementsAre(181));
  stepMillis(1300);
  EXPECT_THAT(numbers(), ElementsAre(181, 181, 182));
  // The repeat equals the first sending field for field.
  EXPECT_EQ(server.requests("main")[0].form, server.requests("main")[1].form);
  // The late first answer has come by now, and has not ended the wait of the second request.
  EXPECT_TRUE(session().isResponseWaiting());
  stepMillis(20000);
  EXPECT_THAT(answers, ElementsAre("a", "+a", "b", "+b"));
  // The server got three requests but carried out two: the repeat of "a" did not run it again.
  EXPECT_EQ(runs, 2);
  EXPECT_THAT(shell.events, IsEmpty());
  // The second was answered within its seven seconds, and so went only once.
  EXPECT_THAT(numbers(), ElementsAre(181, 181, 182));
}

TEST_F(GameRequest, AsksAfterEighteenSecondsAndStartsAfresh) {
  // The first sending gets no answer and the repeat at 7 seconds an error, so the dialog comes at
  // 18. Retrying sends at once, which meets the cut, and the next repeat follows 7 seconds later.
  // That makes four sendings under one number.
  server.inject("main", Fault::drop());
  server.inject("main", Fault::code(-3));
  server.inject("main", Fault::cut());
  send("a");
  stepMillis(17900);
  EXPECT_THAT(shell.events, IsEmpty());
  stepMillis(200);
  shell.press(0);
  stepMillis(6900);
  EXPECT_THAT(answers, IsEmpty());
  stepMillis(200);
  EXPECT_THAT(answers, ElementsAre("a", "+a"));
  EXPECT_THAT(numbers(), ElementsAre(181, 181, 181, 181));
  EXPECT_THAT(takeEvents(), ElementsAre(RETRY));

  // Two cuts are enough to reach the dialog, as only two sendings fall within the 18 seconds. Its
  // second button gives up and goes to the title.
  server.inject("main", Fault::cut(), 2);
  send("b");
  stepMillis(18100);
  shell.press(1);
  EXPECT_THAT(shell.events, ElementsAre(RETRY, "recover"));
}

TEST_F(GameRequest, AnAnswerBehindTheRetryDialogCountsAndAFailedRetryBlocksNothing) {
  server.inject("main", Fault::cut());
  // Sent at 7 seconds and answered at 19, one second after the dialog has opened. The answer is
  // delivered behind it.
  server.inject("main", Fault::delay(12000));
  server.inject("main", Fault::cut());
  send("a");
  stepMillis(19500);
  EXPECT_THAT(answers, ElementsAre("a", "+a"));
  // The request is already answered, but the retry still goes out and is cut. "b" must go through
  // at once all the same.
  shell.press(0);
  send("b");
  step(10);
  EXPECT_THAT(answers, ElementsAre("a", "+a", "b", "+b"));
  EXPECT_THAT(numbers(), ElementsAre(181, 181, 181, 182));
}

TEST_F(GameRequest, AnUnnumberedOrAStaleAnswerLeavesTheResendDue) {
  // This answer is not encrypted and carries no number. Its text is delivered and the wait ends,
  // but nothing marks 181 as answered, so the repeat still goes out.
  server.inject("main", Fault::body(crypto::fromHex("7D 0006 0001 61")));
  send("a");
  settle();
  EXPECT_THAT(answers, ElementsAre("a"));
  stepMillis(7100);
  EXPECT_THAT(numbers(), ElementsAre(181, 181));

  answers.clear();
  // The server repeats an old answer. The wait ends without delivering anything, and the repeat
  // after 7 seconds brings the real one.
  server.inject("main", Fault::duplicate());
  send("b");
  settle();
  EXPECT_THAT(answers, IsEmpty());
  stepMillis(7100);
  EXPECT_THAT(answers, ElementsAre("b", "+b"));
}

TEST_F(GameRequest, AStaleAnswerIsAMismatchWhenNoResendIsDue) {
  send("a");
  settle();
  server.inject("main", Fault::duplicate());
  // With forwardTitle there is no later repeat to bring the right answer, so the old one is
  // reported.
  send("b", true);
  settle();
  EXPECT_THAT(answers, ElementsAre("a", "+a"));
  EXPECT_THAT(shell.events, ElementsAre("dialog 10 <message.error.response_mismatch>"));
}

TEST_F(GameRequest, AnAnswerUnderAnotherNumberIsTakenOnceThatNumberIsUnanswered) {
  const Bytes key = server->sessions.find(session().getSessionId())->key;
  // An answer numbered 16, which no request has used yet, with the text "z".
  const auto numbered16 = [&key] {
    const Bytes iv(16, 3);
    ByteWriter answer;
    answer.writeI8(64);
    answer.writeBytes(crypto::aesEncrypt(key, iv, crypto::fromHex("10 0006 0001 7A")));
    answer.writeBytes(iv);
    return answer.take();
  };
  // The callback here takes any text, since send() would object to "z" as the answer to "a".
  answers.clear();
  session().sendRequest(PacketUtil::createWithObject(ECHO_REQUEST, std::string("a")),
                        bind([this](const Value& answer) { answers.push_back(answer.toString()); }), true);
  server.inject("main", Fault::body(numbered16()));
  settle();
  EXPECT_THAT(answers, ElementsAre("z"));
  EXPECT_THAT(shell.events, IsEmpty());

  server.inject("main", Fault::body(numbered16()));
  send("b", true);
  settle();
  EXPECT_THAT(answers, ElementsAre("z"));
  EXPECT_THAT(shell.events, ElementsAre(MISMATCH)) << "16 is answered now, and no resend would end the wait";
}

TEST_F(GameRequest, AnswersWaitOutASuspensionWithTheirOwnCallbacks) {
  // Requests still reach the server while the client is suspended, and "b" goes out before the
  // callback of "a" has run. The answers are held back and later delivered in order.
  Suspension::set(true);
  send("a");
  send("b");
  stepMillis(1000);
  EXPECT_EQ(runs, 2);
  EXPECT_THAT(answers, IsEmpty());
  Suspension::set(false);
  send("c");
  stepMillis(220);
  EXPECT_THAT(answers, ElementsAre("a", "+a", "b", "+b", "c", "+c"));
}

TEST_F(GameRequest, NothingFollowsACancel) {
  server.inject("main", Fault::delay(1000));
  send("in flight");
  send("waiting");
  // Long enough for the first request to leave, while the second still waits its turn. cancel()
  // returns true because one is under way, and drops both.
  step(3);
  EXPECT_TRUE(session().cancel());
  stepMillis(20000);
  EXPECT_THAT(numbers(), ElementsAre(181));
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_THAT(shell.events, IsEmpty());
}

TEST_F(GameRequest, EveryFailureEndsOnTheTitle) {
  const std::string internal = "dialog 10 <message.error.server_internal>";
  // A code ends the loading display first, and a malformed body does not. Text sent with F8 is
  // shown to the player: length 2 gives "no", while length 9 with one byte behind it is a
  // mismatch.
  const std::vector<std::pair<Fault, std::vector<std::string>>> cases = {
      {Fault::code(-1), {"hideLoading", internal, "recover"}},
      {Fault::code(-2), {"hideLoading", "recover"}},
      {Fault::code(-3),
       {"hideLoading", "dialog 12 <message.error.maintenance>", "page rsrc/html/maintenance.html", "recover"}},
      {Fault::code(-4), {"hideLoading", "dialog 10 <message.error.congestion>", "recover"}},
      {Fault::code(-6), {"hideLoading", MISMATCH, "recover"}},
      {Fault::body(crypto::fromHex("F8 0002 6E6F")), {"hideLoading", "dialog 10 no", "recover"}},
      {Fault::body(crypto::fromHex("F8 0009 6E")), {"hideLoading", MISMATCH, "recover"}},
      {Fault::code(-100), {"hideLoading", internal, "recover"}},
      {Fault::body({}), {MISMATCH, "recover"}},
      {Fault::body(crypto::fromHex("4E 0102")), {MISMATCH, "recover"}},
      {Fault::body(crypto::fromHex("7D 0006 0009 61")), {MISMATCH, "recover"}},
      {Fault::body(crypto::fromHex("7D 0006 0001 61 0006 0000")), {MISMATCH, "recover"}},
      {Fault::cut(), {"recover"}}};
  for (const auto& [fault, events] : cases) {
    // Sent with forwardTitle, so no case waits for a repeat, and the same session goes on to serve
    // the next one.
    server.inject("main", fault);
    send("a", true);
    settle();
    while (shell.isAsking()) shell.press(0);
    EXPECT_EQ(takeEvents(), events);
  }
  // The answer is well formed, but the callback reads a text as a number and throws. This too is a
  // mismatch, and the extra is not delivered either.
  session().sendRequest(PacketUtil::createWithObject(ECHO_REQUEST, "a"),
                        bind([](const Value& text) { text.integer(); }));
  settle();
  EXPECT_THAT(shell.events, ElementsAre(MISMATCH));
  EXPECT_THAT(answers, IsEmpty());
}

}  // namespace
}  // namespace vyx
