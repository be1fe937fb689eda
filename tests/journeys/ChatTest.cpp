#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "journeys/AtHome.h"
#include "platform/controls/list/GroupedList.h"
#include "platform/controls/list/List.h"
#include "server/Players.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "ui/chat/ChatAddressListDialog.h"
#include "ui/chat/ChatManager.h"
#include "platform/controls/text/TextInput.h"
#include "ui/chat/ChatMessageListDialog.h"
#include "ui/chat/InputPanel.h"

namespace vyx {
namespace {

ChatManager& chat() {
  return ChatManager::instance();
}

ChatMessageListDialog& thread() {
  return *chat().threadDialog().as<ChatMessageListDialog>();
}

/// A reader who has finished the first run, on a device that keeps its files.
void seedAccount(Game& game) {
  const std::string deviceId = server::Accounts::newDeviceId();
  game.server.rewrite("uiid", [deviceId](server::Answer& answer) { answer.value = deviceId; });
  const auto player = server::loadPlayer(*game.server, game.server->accounts.findOrCreate(deviceId));
  player->noticeFlagData->tutorialProgress = NoticeFlagData::PROGRESS_MAX;
  player->doneFirstLogin = true;
  player->playerName = "Robin";
  server::giveStarterDecks(*game.server, *player);
  game.server->accounts.save(player->uid, player);
}

void openChat(Game& game) {
  game.tap("ResidentMenuUI/btn_chat");
  game.waitFor("ChatAddressListDialog/btn_close");
  settle(game);
}

/// The list of a page of the address list, once it is in view.
Ref<VirtualList> page(Game& game, int index) {
  const auto pager = DisplayTreeUtil::get<List>(*chat().addressListDialog(), "list");
  Ref<VirtualList> found;
  game.waitUntil("the page", [&] {
    for (const auto& renderer : pager->renderers()) {
      if (renderer->index() != index) continue;
      found = DisplayTreeUtil::find<VirtualList>(*renderer, "");
      if (!found && renderer->numChildren() > 0) found = renderer->getChildAt(0).as<VirtualList>();
    }
    return found && !found->renderers().empty();
  });
  return found;
}

/// Opens the conversation of the first recent chat, a friend's, and waits for its newest page.
void openFirstRecentChat(Game& game) {
  game.tap("ChatAddressListDialog/btn_recent");
  settle(game);
  const Ref<VirtualList> recent = page(game, ChatAddressListDialog::RECENT_CHAT_LIST);
  game.tap(*DisplayTreeUtil::get(*recent->renderers().front(), "btn_chat"));
  game.waitFor("ChatMessageListDialog/btn_remark");
  settle(game);
}

const LocalMessageData* lastShown(ChatMessageListDialog& dialog) {
  const auto rows = dialog.list()->renderers();
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    if (const auto* message = (*row)->data().get<LocalMessageData>()) return message;
  }
  return nullptr;
}

void write(Game& game, const std::string& text) {
  game.tap("ChatMessageListDialog/btn_remark");
  game.waitUntil("the field", [] { return thread().inputPanel()->textInput().hasFocus(); });
  game.type(text);
  game.tap("ChatMessageListDialog/btn_send");
}

TEST(Chat, TalksWithAFriendAndFindsTheTalkAgainAfterARestart) {
  World world;
  playEarlier(world, [](Game& game) {
    seedAccount(game);
    logInAtHome(game);
    openChat(game);
    game.shot("chat-addresses");
    openFirstRecentChat(game);
    ChatMessageListDialog& dialog = thread();
    const Ref<AddressData> partner = chat().currentAddress();
    ASSERT_GE(partner->messageCount(), 50);
    // It opens at its newest line, under the date of that line.
    EXPECT_EQ(lastShown(dialog)->seq, partner->getNewestSeq());
    EXPECT_NE(dialog.list()->renderers().front()->data().get<std::string>(), nullptr);
    game.shot("chat-thread");

    const int unread = chat().getNumAllNotice();
    write(game, "  See you at the library  ");
    // Only the server's echo puts it in the thread.
    game.waitUntil("the echo", [&] { return lastShown(dialog)->message == "See you at the library"; });
    EXPECT_EQ(lastShown(dialog)->sender, UserDataWrapper::data()->encodedUid);
    EXPECT_EQ(chat().getNumAllNotice(), unread);
    game.shot("chat-sent");
  });

  Game game{world};
  logInAtHome(game);
  openChat(game);
  openFirstRecentChat(game);
  EXPECT_EQ(lastShown(thread())->message, "See you at the library");
}

}  // namespace
}  // namespace vyx
