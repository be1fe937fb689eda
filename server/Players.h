#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "protocol/records/PlayerRecords.h"
#include "protocol/records/SocialRecords.h"

namespace vyx::server {

class Server;

/// The account's record, or that of a new player when it has none: any player's, the cast's too. Save it after a
/// change; the request's transaction keeps the two together.
Ref<UserData> loadPlayer(Server& server, std::int32_t uid);
void savePlayer(Server& server, const Ref<UserData>& player);

/// The id that other players see and type.
std::int32_t publicIdOf(std::int32_t uid);
/// The account of a public id; none for an id that no account has.
std::optional<std::int32_t> uidOfPublicId(Server& server, std::int32_t publicId);

/// The player's public profile as `viewer` sees it: the follow state and request time are the viewer's.
Ref<UserProfileData> profileOf(Server& server, std::int32_t uid, std::int32_t viewer);
/// A chat message of the player, under the name and leading book that others see, sent at `secs`.
Ref<MessageData> messageFrom(Server& server, std::int32_t uid, std::int32_t type, const std::string& text,
                             std::int32_t secs);
/// The server time of the player's last request; 0 before the first.
std::int32_t lastPlaySecs(Server& server, std::int32_t uid);
void setLastPlaySecs(Server& server, std::int32_t uid, std::int32_t secs);

/// One whom a player fought beside: a member of the cast or another player.
struct Partner {
  std::int32_t uid = 0;
  /// The battles shared.
  std::int32_t plays = 0;
  /// The server time at which the latest of them began.
  std::int32_t lastSecs = 0;
};
/// How many partners a player's record keeps; the one met longest ago leaves it first.
constexpr std::size_t KEPT_PARTNERS = 100;
/// Those whom the player shared a battle with, the latest first. An account that has fought beside nobody, or whose
/// record was stored before partners were kept, has none.
std::vector<Partner> partnersOf(Server& server, std::int32_t uid);
/// The battles that the player and `other` shared; 0 for none.
std::int32_t playsWith(Server& server, std::int32_t uid, std::int32_t other);
/// The level of the bond between two players who shared that many battles, as their board cells show it: 0 before
/// the first, as the client's own new cells hold it; then 1, and one more for every `BATTLES_PER_BOND_LEVEL` of them,
/// up to `MOST_BOND_LEVEL`.
constexpr std::int32_t BATTLES_PER_BOND_LEVEL = 5;
constexpr std::int32_t MOST_BOND_LEVEL = 5;
std::int32_t bondLevel(std::int32_t plays);
/// The battle that the player begins at `secs` seats `party` beside it: each of them, in that order, comes to the
/// front of the player's partners with one play more, and a member of the cast counts as having played then.
void recordParty(Server& server, std::int32_t uid, std::span<const std::int32_t> party, std::int32_t secs);

/// The most players that a list of those recently met or chatted with holds, as the master data's rule says.
std::size_t recentListLength(Server& server);

/// A copy's figures at a level: each level past the first adds its rarity's growth to the figures it starts with.
Ref<StatusParam> figuresAt(const BookDef& def, std::int32_t level);
/// The level cap of a new copy, which its level-cap steps raise.
std::int32_t startingCap(const BookDef& def);
/// A new copy at level 1, which joins the player's books with its unlocks and first material set, as a later load
/// would give them: the answer that hands the copy over is all that the client knows of it until then.
Ref<BookData> giveBook(Server& server, UserData& player, const BookDef& def);
/// A main deck of the plainest books for each job.
void giveStarterDecks(Server& server, UserData& player);

}  // namespace vyx::server
