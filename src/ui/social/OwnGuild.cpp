/*
 * Brings the shared guild model in line with what the server answers, and lets the caller go on in
 * either case.
 */
#include "ui/social/OwnGuild.h"

#include "data/player/UserDataWrapper.h"
#include "net/HttpConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/Value.h"
#include "protocol/VyxServletConstants.h"

namespace vyx {

void OwnGuild::store(const Value& answer) {
  GuildPart& guild = UserDataWrapper::guildPart();
  // Slot 0 carries the result code, so the guild's own data starts at 1.
  guild.setGuildData(answer[1].record<GuildData>());
  guild.setBoardList(answer[2].recordMap<BoardData>());
  guild.setGuildRank(answer[3].integer());
}

void OwnGuild::reload(Action next) {
  const auto onAnswer = [next](const Value& answer) {
    // A null answer, or one without a number in slot 0, becomes -1. That matches no branch, so the
    // model stays untouched.
    const std::int32_t code = answer.isNull() ? -1 : answer.getOr(0).integerOr(-1);
    if (code == CODE_OK) {
      store(answer);
    } else if (code == CODE_REMOVED || code == CODE_GONE) {
      GuildPart& guild = UserDataWrapper::guildPart();
      // Read before the reset, because the test below asks about the state before this answer.
      const bool wasIn = guild.isAffiliationGuild();
      guild.resetGuildData();
      // The server says "gone" to anyone without a guild: only a player who had one here is told of it.
      if (wasIn || code == CODE_REMOVED) guild.untoldLeave = code;
    }
    next();
  };
  HttpConnector::main().sendRequest(PacketUtil::create(VyxServletConstants::PACKET_GET_AFFILIATION_GUILD_DATA),
                                    bindStatic(onAnswer));
}

}  // namespace vyx
