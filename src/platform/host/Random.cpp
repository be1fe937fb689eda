#include "platform/host/Random.h"

#include <random>

#include "base/Ref.h"

namespace vyx {
namespace {

struct State {
  std::mt19937_64 generator{std::random_device{}()};
};

}  // namespace

double Random::next() {
  // By hand, because the standard distributions differ between libraries and may give 1.
  return static_cast<double>(runLong<State>().generator() >> 11) * 0x1p-53;
}

void Random::seed(std::uint64_t value) {
  runLong<State>().generator.seed(value);
}

}  // namespace vyx
