#pragma once

#include <string_view>

#include "protocol/records/ScriptRecords.h"

namespace vyx::server {

class Server;

/// A story talk of the sample game by its name, as the answers that play one hand it out: "story-first" is the file
/// "talk/story-first.json" of the static area. Null for a name that is not a plain file name there.
Ref<TalkDef> storyTalk(const Server& server, std::string_view name);

}  // namespace vyx::server
