/*
 * Sends a follow, an approval and a removal through the confirming dialog to a test server and
 * checks what becomes of the player's friend lists and of the profile they share. The fixture's
 * helper sets the answer that the request handler will return, presses the positive button and
 * steps until one of the two callbacks reports. Whatever the server receives is kept in order as
 * text, so one comparison covers the whole sequence.
 */
#include "ui/FriendDataManager.h"

#include "protocol/VyxServletConstants.h"
#include "support/data/OnlineData.h"

namespace vyx {
namespace {

using testing::ElementsAre;

class Follows : public OnlineData {
protected:
  Follows() {
    useMasterData(R"({"dict": {"uitext": {"friend.list.request": "Ask %1? %1"}}})");
    logIn();
    other->playerName = "Bo";
    server->on(VyxServletConstants::GENERAL_REQUEST_FOLLOW, [this](server::Request& request) {
      sent.push_back(textForm(request.packet.payloadInt[0]) + " " + request.packet.payloadObj0.text());
      return result;
    });
    // An approval is checked against the server's lists first: there the request still waits.
    server->on(VyxServletConstants::PACKET_GET_FOLLOWERLIST, [](server::Request&) {
      ValueList listed;
      listed.push_back(Value(profileOf(42, UserProfileData::FOLLOWSTATE_FOLLOWER)));
      return Value(listed);
    });
  }

  /// Confirms the action and lets the server answer so. Whether it was accepted.
  bool change(std::string_view action, Value answer) {
    // The request handler returns this member only when the request arrives, so it has to be set
    // before the dialog is confirmed.
    result = std::move(answer);
    std::optional<bool> accepted;
    FriendDataManager::processItemEventHandler(
        action, other, bind([&](const Ref<UserProfileData>& profile, bool apply) {
          FriendDataManager::processFriendRequest(profile, apply, bind([&] { accepted = true; }),
                                                  bind([&] { accepted = false; }));
        }));
    shell.press(DialogTypes::RESULT_POSITIVE);
    // Empty until a callback has run, which tells a refusal apart from an answer still on its way.
    stepUntil([&] { return accepted.has_value(); });
    return accepted.value_or(false);
  }

  Ref<UserProfileData> other = profileOf(42);
  FriendPart& friends = UserDataWrapper::friendPart();
  Value result;
  std::vector<std::string> sent;
};

TEST_F(Follows, AConfirmedChangeMovesTheProfileOnceTheServerAccepts) {
  FriendDataManager::processItemEventHandler("add_board", other, {});
  FriendDataManager::processItemEventHandler("request", other, bind([] { ADD_FAILURE(); }));
  shell.press(DialogTypes::RESULT_NEGATIVE);
  // Only the first %1 takes the name. As the sole event it also shows that "add_board" opened no
  // dialog.
  EXPECT_THAT(shell.events, ElementsAre("dialog 2 Ask Bo? %1"));

  EXPECT_TRUE(change("request", Value::ofInt(0)));
  EXPECT_THAT(uidsOf(friends.getFollowList()), ElementsAre(42));
  EXPECT_GT(other->followRequestSecs, 0);
  EXPECT_TRUE(change("approve", Value::ofInt(1)));
  EXPECT_TRUE(friends.isFriend(42) && other->followState == UserProfileData::FOLLOWSTATE_FOLLOW_MUTUAL);

  friends.addFriendData(cellOf(42, 1));
  EXPECT_TRUE(change("remove", Value::ofInt(0)));
  EXPECT_FALSE(friends.getProfile(42) || friends.getFriendData(42));
  EXPECT_EQ(other->followState, UserProfileData::FOLLOWSTATE_NONE);
  // Request and approval both send 1 with the uid; a removal sends 0.
  EXPECT_THAT(sent, ElementsAre("1 42", "1 42", "0 42"));
}

TEST_F(Follows, ARefusalChangesNothingAndReachesTheFailureCallback) {
  for (const auto& [answer, key] :
       {std::pair(Value::ofInt(-1), "friend.request.error.full"), {Value(), "friend.request.error"}}) {
    EXPECT_FALSE(change("request", answer));
    EXPECT_FALSE(friends.getProfile(42));
    // The fixture's dictionary has no text for these keys, so the dialog shows the key after a
    // question mark.
    EXPECT_EQ(shell.events.back(), std::string("dialog 1 ?") + key);
    shell.press(DialogTypes::RESULT_POSITIVE);
  }
}

}  // namespace
}  // namespace vyx
