#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/texture/Texture.h"
#include "platform/display/texture/TextureRegistry.h"
#include "platform/host/System.h"

namespace vyx {

constexpr std::size_t MIB = 1 << 20;

/// Where this process's memory lies, from the kernel's summary of its mappings.
struct Footprint {
  std::size_t resident = 0;
  std::size_t anonymous = 0;
  std::size_t heap = System::heapInUse();
  std::size_t textures = TextureRegistry::bytes();
  std::size_t textureCount = TextureRegistry::count();

  Footprint() {
    std::ifstream rollup("/proc/self/smaps_rollup");
    std::string line;
    while (std::getline(rollup, line)) {
      std::istringstream fields(line);
      std::string key;
      std::size_t kib = 0;
      fields >> key >> kib;
      if (key == "Rss:") resident = kib << 10;
      if (key == "Anonymous:") anonymous = kib << 10;
    }
  }
};

/// The texture memory by name, largest first: what a screen holds and who made it.
inline std::string largestTextures(std::size_t count) {
  std::map<std::string, std::size_t> byName;
  for (const Texture* texture : TextureRegistry::all()) {
    const std::string name = texture->name().empty() ? "(unnamed)" : texture->name();
    byName[name] += sizeof(Pixel) * texture->nativeWidth() * texture->nativeHeight();
  }
  std::vector<std::pair<std::string, std::size_t>> sorted(byName.begin(), byName.end());
  std::ranges::sort(sorted, [](const auto& a, const auto& b) { return a.second > b.second; });
  std::string text;
  for (std::size_t i = 0; i < std::min(count, sorted.size()); ++i)
    text += "  " + std::to_string(sorted[i].second >> 10) + " KiB " + sorted[i].first + "\n";
  return text;
}

inline void report(const char* where, const Footprint& footprint) {
  std::printf("%-10s resident %6.1f MiB, anonymous %6.1f, heap %6.1f, textures %6.1f MiB in %zu\n", where,
              static_cast<double>(footprint.resident) / MIB, static_cast<double>(footprint.anonymous) / MIB,
              static_cast<double>(footprint.heap) / MIB, static_cast<double>(footprint.textures) / MIB,
              footprint.textureCount);
}

}  // namespace vyx
