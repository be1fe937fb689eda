// Any parameter text of a talk's sentence is read into items; every key that it holds is found, with the value of
// its last item, set when that is not empty, and every number is read or reported as none.

#include <cmath>
#include <cstdlib>

#include "scene/talk/TalkParams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vyx;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const TalkParams params(text);
  for (const auto& [key, value] : params.items()) {
    // The last item of a key is the one that counts.
    std::string last;
    for (const auto& [other, otherValue] : params.items()) {
      if (other == key) last = otherValue;
    }
    if (params.get(key) != last || params.has(key) == last.empty()) std::abort();
    if (key.find(' ') != std::string::npos || key.find(',') != std::string::npos) std::abort();
    const double number = params.number(key, -1);
    const std::int32_t integer = params.integer(key, -1);
    if (!std::isfinite(number) && !std::isinf(number)) std::abort();
    (void)integer;
  }
  (void)TalkParams::leadingNumber(text);
  return 0;
}
