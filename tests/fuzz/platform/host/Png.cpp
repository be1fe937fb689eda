#include "platform/host/Png.h"

#include "base/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    vyx::decodePng({data, size});
  } catch (const vyx::Error&) {
    // Refusing a file is the right answer to most of them.
  }
  return 0;
}
