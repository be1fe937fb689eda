#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Error.h"

namespace vyx {

class Texture;

/// The GPU has no room for a texture of that size.
class ResourceLimitError : public Error {
public:
  using Error::Error;
};

/// The root textures that hold GPU memory now.
class TextureRegistry {
public:
  static std::size_t count();
  static std::size_t bytes();
  /// Oldest first. The pointers last for the frame.
  static const std::vector<Texture*>& all();
  /// The count and the memory, in a line.
  static std::string summary();
  /// The summary and a line for each texture.
  static std::string dump();

  /// Writes a debug line for each texture that is made.
  static void setTracing(bool tracing);
  /// Hears of each texture that could not be made.
  static void setErrorHandler(Callback<void(const Error&)> handler);

private:
  friend class Texture;

  static void add(Texture& texture);
  static void remove(Texture& texture);
  static void reportError(const Error& error);
};

}  // namespace vyx
