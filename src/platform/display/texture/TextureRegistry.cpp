/*
 * Keeps one list of textures, with the tracing switch and the error handler beside it in a single
 * shared State. Texture, as a friend, adds and removes itself and reports errors; the public side
 * counts the list, sums its memory and prints it.
 */
#include "platform/display/texture/TextureRegistry.h"

#include <fmt/core.h>

#include "base/Logger.h"
#include "platform/display/texture/Texture.h"

namespace vyx {
namespace {

struct State {
  // Plain pointers that keep nothing alive, so a texture has to be removed before it is destroyed.
  std::vector<Texture*> textures;
  Callback<void(const Error&)> errorHandler;
  bool tracing = false;
};

std::string describe(const Texture& texture) {
  return fmt::format("{} x {} {}", texture.nativeWidth(), texture.nativeHeight(), texture.name());
}

}  // namespace

std::size_t TextureRegistry::count() {
  return all().size();
}

std::size_t TextureRegistry::bytes() {
  std::size_t sum = 0;
  // Four bytes for each native pixel: a texture of 1024 x 512 counts 2097152 bytes, which the
  // summary shows as 2048 KiB.
  for (const Texture* texture : all()) sum += sizeof(Pixel) * texture->nativeWidth() * texture->nativeHeight();
  return sum;
}

const std::vector<Texture*>& TextureRegistry::all() {
  return runLong<State>().textures;
}

std::string TextureRegistry::summary() {
  return fmt::format("{} textures, {} KiB", count(), bytes() / 1024);
}

std::string TextureRegistry::dump() {
  std::string text = summary();
  for (const Texture* texture : all()) text += "\n" + describe(*texture);
  return text;
}

void TextureRegistry::setTracing(bool tracing) {
  runLong<State>().tracing = tracing;
}

void TextureRegistry::setErrorHandler(Callback<void(const Error&)> handler) {
  runLong<State>().errorHandler = std::move(handler);
}

void TextureRegistry::add(Texture& texture) {
  runLong<State>().textures.push_back(&texture);
  // Comes after the push, so the summary already includes the new texture.
  if (runLong<State>().tracing) Logger::trace("texture {}({})", describe(texture), summary());
}

void TextureRegistry::remove(Texture& texture) {
  std::erase(runLong<State>().textures, &texture);
}

void TextureRegistry::reportError(const Error& error) {
  runLong<State>().errorHandler(error);
}

}  // namespace vyx
