#include "platform/host/WindowSurface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <string_view>
#include <utility>

namespace vyx {
namespace {

bool hasExtension(std::string_view extensions, std::string_view name) {
  for (std::size_t at = extensions.find(name); at != std::string_view::npos; at = extensions.find(name, at + 1)) {
    const std::size_t end = at + name.size();
    if ((at == 0 || extensions[at - 1] == ' ') && (end == extensions.size() || extensions[end] == ' ')) return true;
  }
  return false;
}

EGLConfig configOf(EGLDisplay display, EGLSurface surface) {
  EGLint id = 0;
  eglQuerySurface(display, surface, EGL_CONFIG_ID, &id);
  const EGLint wanted[] = {EGL_CONFIG_ID, id, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  if (eglChooseConfig(display, wanted, &config, 1, &count) != EGL_TRUE || count != 1) return nullptr;
  return config;
}

/// Asks the driver to keep the back buffer over a swap, where its configuration allows it.
bool preserve(EGLDisplay display, EGLSurface surface) {
  EGLConfig config = configOf(display, surface);
  EGLint types = 0;
  if (!config || eglGetConfigAttrib(display, config, EGL_SURFACE_TYPE, &types) != EGL_TRUE ||
      (types & EGL_SWAP_BEHAVIOR_PRESERVED_BIT) == 0) {
    return false;
  }
  eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
  EGLint behaviour = 0;
  return eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
         behaviour == EGL_BUFFER_PRESERVED;
}

}  // namespace

WindowSurface::WindowSurface() {
  // A context of another kind than EGL's has none of these.
  if (eglGetCurrentContext() == EGL_NO_CONTEXT) return;
  display_ = eglGetCurrentDisplay();
  surface_ = eglGetCurrentSurface(EGL_DRAW);
  if (display_ == EGL_NO_DISPLAY || surface_ == EGL_NO_SURFACE) return;
  const char* listed = eglQueryString(display_, EGL_EXTENSIONS);
  const std::string_view extensions = listed ? listed : "";
  // The age costs nothing, where keeping the buffer may cost the driver a copy.
  tellsAge_ = hasExtension(extensions, "EGL_EXT_buffer_age");
  preserves_ = !tellsAge_ && preserve(display_, surface_);
  constexpr std::pair<std::string_view, const char*> WITH_DAMAGE[] = {
      {"EGL_KHR_swap_buffers_with_damage", "eglSwapBuffersWithDamageKHR"},
      {"EGL_EXT_swap_buffers_with_damage", "eglSwapBuffersWithDamageEXT"}};
  for (const auto& [extension, function] : WITH_DAMAGE) {
    if (!swapWithDamage_ && hasExtension(extensions, extension)) {
      swapWithDamage_ = reinterpret_cast<SwapWithDamage>(eglGetProcAddress(function));
    }
  }
}

int WindowSurface::bufferAge() const {
  if (preserves_) return 1;
  EGLint age = 0;
  if (!tellsAge_ || eglQuerySurface(display_, surface_, EGL_BUFFER_AGE_EXT, &age) != EGL_TRUE) return 0;
  return age;
}

bool WindowSurface::swap(std::span<const Rect> changed, int bufferHeight) const {
  if (!swapWithDamage_) return false;
  // From the bottom left corner, as the driver counts.
  std::vector<int>& boxes = boxes_;
  boxes.clear();
  for (const Rect& area : changed) {
    boxes.insert(boxes.end(), {static_cast<EGLint>(area.x), static_cast<EGLint>(bufferHeight - area.bottom()),
                               static_cast<EGLint>(area.width), static_cast<EGLint>(area.height)});
  }
  return swapWithDamage_(display_, surface_, boxes.data(), static_cast<int>(changed.size())) == EGL_TRUE;
}

}  // namespace vyx
