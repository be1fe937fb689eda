/*
 * Works out rank progress and deck strength from the job decks in the login record. `rankPoint`
 * counts only from the current rank on, and the settings' `points` list, indexed by rank, gives
 * the cost of the next one. `deck` dereferences unchecked, so a job must have a deck.
 */
#include "data/player/JobPart.h"

#include <algorithm>

#include "data/master/GameSetting.h"
#include "data/player/Counts.h"
#include "protocol/VyxConstants.h"

namespace vyx {

bool JobPart::isMaxRank(std::int32_t job) const {
  return getRank(job) >= GameSetting::def()->playerRank->maxRank;
}

double JobPart::getRankPointRate(std::int32_t job) const {
  return isMaxRank(job) ? 1 : counts::rate(deck(job).rankPoint, pointsToNextRank(job));
}

std::int32_t JobPart::getRestRankPoint(std::int32_t job) const {
  return isMaxRank(job) ? 0 : std::max(0, counts::sum(pointsToNextRank(job), -std::int64_t{deck(job).rankPoint}));
}

void JobPart::addRankPoint(std::int32_t job, std::int32_t amount) {
  const IntList& points = GameSetting::def()->playerRank->points;
  JobData& own = deck(job);
  own.rankPoint = counts::sum(own.rankPoint, amount);
  // Each promotion pays its own cost. With costs 100 at rank 1 and 200 at rank 2 and a highest
  // rank of 3, 350 points at rank 1 leave 250, then 50 at rank 3, which are then dropped.
  while (points.hasIndex(own.jobRank) && !isMaxRank(job) && own.rankPoint >= points[own.jobRank]) {
    own.rankPoint = counts::sum(own.rankPoint, -std::int64_t{points[own.jobRank]});
    ++own.jobRank;
  }
  if (isMaxRank(job)) own.rankPoint = 0;
}

std::int32_t JobPart::getAverageDeckLevel(std::int32_t job) const {
  std::int64_t levels = 0;
  int books = 0;
  for (int slot = 0; slot < VyxConstants::NUM_STATUS_BOOKS; ++slot) {
    if (const Ref<BookData> book = data_->bookMap.get(deck(job).bookKeys.getOr(slot, -1))) {
      levels += book->level;
      ++books;
    }
  }
  return books > 0 ? static_cast<std::int32_t>(levels / books) : 0;
}

std::int32_t JobPart::pointsToNextRank(std::int32_t job) const {
  return GameSetting::def()->playerRank->points.getOr(getRank(job));
}

}  // namespace vyx
