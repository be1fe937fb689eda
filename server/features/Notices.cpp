#include <string_view>
#include <vector>

#include "protocol/VyxServletConstants.h"
#include "protocol/records/ScriptRecords.h"
#include "server/Players.h"
#include "server/Server.h"
#include "server/features/Features.h"

namespace vyx::server {
namespace {

using Ids = VyxServletConstants;
using Flags = NoticeFlagData;

/// The keeper of the library, who introduces what is new.
constexpr std::int32_t KEEPER = 1;
constexpr std::int32_t KEEPER_GREETING = 1;
constexpr std::int32_t KEEPER_CHEER = 2;

struct Line {
  std::int32_t voice;
  std::string_view words;
};

/// What the keeper says of each notice, by flag; a notice without lines has only its guide.
std::vector<Line> linesOf(std::int32_t flag) {
  switch (flag) {
    case Flags::NOTICE_FIRST_GACHA_PLAY:
      return {{KEEPER_GREETING, "The book shop has opened its doors."},
              {KEEPER_CHEER, "Your first book there is on the house. Choose well!"}};
    case Flags::NOTICE_CLASS_AND_RANK:
      return {{KEEPER_GREETING, "Every job keeps a rank of its own."},
              {KEEPER_CHEER, "Win quests with a job and its rank will grow."}};
    default: return {};
  }
}

Ref<TalkDef> talkOf(std::int32_t flag) {
  const std::vector<Line> lines = linesOf(flag);
  if (lines.empty()) return nullptr;
  auto talk = make<TalkDef>();
  talk->speakerFrontId = KEEPER;
  talk->paragraph = make<TalkParagraphParam>();
  for (const Line& line : lines) {
    auto sentence = make<TalkSentenceParam>();
    sentence->speaker = TalkDef::FRONT;
    sentence->voiceId = line.voice;
    sentence->words = line.words;
    sentence->anime = "talk";
    talk->paragraph->sentences.push_back(sentence);
  }
  return talk;
}

/// The notice's flag, which has to be one the player was told of and has not yet seen.
Ref<UserData> playerWithNotice(Request& request, std::int32_t flag) {
  const auto player = loadPlayer(request.server, request.uid);
  if (!player->noticeFlagData->isPending(flag)) throw Refusal(Ids::RESPONSE_INVALID_REQUEST);
  return player;
}

/// Seen once, a notice is done; the player hears of it with the answer.
void markSeen(Request& request, const Ref<UserData>& player, std::int32_t flag) {
  player->noticeFlagData->noticeFlags[flag] = Flags::FLAG_DONE;
  savePlayer(request.server, player);
  request.extras.emplace_back(player->noticeFlagData);
}

Value getNoticeTalk(Request& request) {
  const std::int32_t flag = request.packet.payloadInt.getOr(0, -1);
  const auto player = playerWithNotice(request, flag);
  markSeen(request, player, flag);
  return Value::array({talkOf(flag), Value()});
}

Value showNotice(Request& request) {
  const std::int32_t flag = request.packet.payloadInt.getOr(0, -1);
  const auto player = playerWithNotice(request, flag);
  markSeen(request, player, flag);
  return Value::array({Value::ofInts({Flags::NOTICE_GUIDE_BASE_ID + flag}), talkOf(flag)});
}

}  // namespace

void addNotices(Server& server) {
  server.on(Ids::GENERAL_GET_NOTICETALK, &getNoticeTalk);
  server.on(Ids::GENERAL_SHOW_NOTICE, &showNotice);
}

}  // namespace vyx::server
