/*
 * Opens the movie libraries on the first lookup and finds their functions by name, so that a
 * program that plays no movie runs without them.
 */
#include "platform/host/video/FFmpeg.h"

#include <dlfcn.h>

#include <array>

#include "base/Error.h"

extern "C" {
#include <libavformat/version.h>
#include <libswresample/version.h>
#include <libswscale/version.h>
}

namespace vyx {
namespace {

void* load(const std::string& name, int version) {
  // The major version comes from the headers, so the library found lays out its structs as this
  // code was compiled to read them.
  const std::string file = name + ".so." + std::to_string(version);
  void* library = dlopen(file.c_str(), RTLD_LAZY);
  if (!library) throw Error("movies need the library " + file);
  return library;
}

}  // namespace

// When a load throws, the static stays uninitialised and the next call tries again.
void* ffmpegFunction(const char* name) {
  // The codecs and the utilities are found through the first, which uses them.
  static const std::array libraries{load("libavformat", LIBAVFORMAT_VERSION_MAJOR),
                                    load("libswscale", LIBSWSCALE_VERSION_MAJOR),
                                    load("libswresample", LIBSWRESAMPLE_VERSION_MAJOR)};
  for (void* library : libraries) {
    if (void* function = dlsym(library, name)) return function;
  }
  throw Error(std::string("the movie libraries lack ") + name);
}

}  // namespace vyx
