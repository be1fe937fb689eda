#pragma once

#include <cstdint>

namespace vyx {

/// What the marks of a sub slot depend on.
class DeckContext {
public:
  virtual ~DeckContext() = default;

  virtual std::int32_t getAverageMainDeckLevel() const = 0;
  virtual std::int32_t getCurrentDeckJob() const = 0;
};

}  // namespace vyx
