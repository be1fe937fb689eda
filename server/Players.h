#pragma once

#include "protocol/records/PlayerRecords.h"

namespace vyx::server {

class Server;

/// The account's record, or that of a new player when it has none. Save it after a change.
Ref<UserData> loadPlayer(Server& server, std::int32_t uid);

/// A new copy at level 1, which joins the player's books.
Ref<BookData> giveBook(UserData& player, const BookDef& def);
/// A main deck of the plainest books for each job.
void giveStarterDecks(Server& server, UserData& player);

}  // namespace vyx::server
