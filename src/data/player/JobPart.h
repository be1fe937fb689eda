#pragma once

#include "protocol/records/PlayerRecords.h"

namespace vyx {

/// The player's rank and deck level in each job.
class JobPart {
public:
  void init(const Ref<UserData>& record) { data_ = record; }

  bool isMaxRank(std::int32_t job) const;
  std::int32_t getRank(std::int32_t job) const { return deck(job).jobRank; }
  /// The way to the next rank, from 0 to 1; 1 at the highest.
  double getRankPointRate(std::int32_t job) const;
  std::int32_t getRestRankPoint(std::int32_t job) const;
  /// Promotes as often as the points allow.
  void addRankPoint(std::int32_t job, std::int32_t amount);
  /// Of the books in the main deck; 0 without any.
  std::int32_t getAverageDeckLevel(std::int32_t job) const;

private:
  JobData& deck(std::int32_t job) const { return *data_->jobDecks[job]; }
  std::int32_t pointsToNextRank(std::int32_t job) const;

  Ref<UserData> data_;
};

}  // namespace vyx
