#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/records/ScriptRecords.h"

namespace vyx {

class MoviePlayer;
struct TalkSentenceLevel;

/// A sentence of the script, with the answer once it is a choice that was answered, and its branches.
struct TalkSentenceEntry {
  Ref<TalkSentenceParam> sentence;
  std::optional<std::string> choices;
  std::unique_ptr<TalkSentenceLevel> mapYes;
  std::unique_ptr<TalkSentenceLevel> mapNo;
  /// Prepared at set-up for a movie sentence.
  Ref<MoviePlayer> movie;
};

/// A paragraph of the script and the cursor that walks it.
struct TalkSentenceLevel {
  std::size_t index = 0;
  std::vector<TalkSentenceEntry> paragraph;

  /// The next sentence, depth first through the answered branches. A pending `choice` is recorded on the first
  /// unanswered choice on the way, and cleared. An unanswered choice is handed out again, without moving on.
  TalkSentenceEntry* next(std::optional<std::string>& choice);
};

}  // namespace vyx
