#pragma once

#include <vector>

#include "server/battle/Battle.h"

namespace vyx::server {

/// The questions of one battle, each with the index of its right answer, none twice.
std::vector<Battle::Question> battleQuestions(std::uint64_t seed);

}  // namespace vyx::server
