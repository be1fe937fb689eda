#pragma once

#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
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

/// What the C library's allocator holds, over all its arenas: handed out, kept free inside them (of which part may
/// already have gone back to the system), and blocks of their own pages; and how much of its main heap is resident.
struct Arenas {
  std::size_t count = 0;
  std::size_t inUse = 0;
  std::size_t free = 0;
  std::size_t ownPages = 0;
  std::size_t mainResident = 0;

  Arenas() {
    const struct mallinfo2 totals = mallinfo2();
    inUse = totals.uordblks;
    free = totals.fordblks;
    ownPages = totals.hblkhd;
    char* text = nullptr;
    std::size_t length = 0;
    if (FILE* info = open_memstream(&text, &length)) {
      malloc_info(0, info);
      std::fclose(info);
      for (std::string_view rest(text, length); rest.find("<heap nr=") != std::string_view::npos;
           rest.remove_prefix(rest.find("<heap nr=") + 1))
        ++count;
      std::free(text);
    }
    std::ifstream maps("/proc/self/smaps");
    bool inHeap = false;
    for (std::string line; std::getline(maps, line);) {
      if (line.find('-') < line.find(' ') && line.find(':') > line.find(' ')) inHeap = line.ends_with("[heap]");
      if (inHeap && line.starts_with("Rss:")) mainResident = std::strtoull(line.c_str() + 4, nullptr, 10) << 10;
    }
  }
};

inline void report(const Arenas& arenas) {
  std::printf(
      "           %zu arenas: in use %6.1f MiB, free in them %6.1f, own pages %6.1f; main heap resident %6.1f\n",
      arenas.count, static_cast<double>(arenas.inUse) / MIB, static_cast<double>(arenas.free) / MIB,
      static_cast<double>(arenas.ownPages) / MIB, static_cast<double>(arenas.mainResident) / MIB);
}

inline void report(const char* where, const Footprint& footprint) {
  std::printf("%-10s resident %6.1f MiB, anonymous %6.1f, heap %6.1f, textures %6.1f MiB in %zu\n", where,
              static_cast<double>(footprint.resident) / MIB, static_cast<double>(footprint.anonymous) / MIB,
              static_cast<double>(footprint.heap) / MIB, static_cast<double>(footprint.textures) / MIB,
              footprint.textureCount);
}

}  // namespace vyx
