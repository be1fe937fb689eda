/*
 * Walks a paragraph of the script and recurses into the branch of an answered choice, each level
 * keeping its own cursor between calls.
 */
#include "scene/talk/TalkSentenceMap.h"

#include "effects/movie/MoviePlayer.h"

namespace vyx {

TalkSentenceEntry* TalkSentenceLevel::next(std::optional<std::string>& choice) {
  while (index < paragraph.size()) {
    TalkSentenceEntry& entry = paragraph[index];
    if (entry.sentence->event != TalkDef::EVENT_CHOICES) {
      ++index;
      return &entry;
    }
    if (choice && !entry.choices) entry.choices = std::exchange(choice, std::nullopt);
    if (!entry.choices) return &entry;
    TalkSentenceLevel* branch = *entry.choices == "yes" ? entry.mapYes.get() : entry.mapNo.get();
    if (branch) {
      if (TalkSentenceEntry* found = branch->next(choice)) return found;
    }
    // The cursor passes a choice only when its branch is used up or absent.
    ++index;
  }
  return nullptr;
}

}  // namespace vyx
