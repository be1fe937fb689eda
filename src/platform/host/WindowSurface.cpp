#include "platform/host/WindowSurface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

// Last, for the names that its macros take. Its functions are looked up, so that nothing links the library that the
// window's context may not come from.
#include <GL/glx.h>
#include <GL/glxext.h>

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

/// One of the functions of the context's library; null where it lacks it.
template <class Function>
Function lookUp(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

double areaOf(const Rect& area) {
  return area.width * area.height;
}

Rect joined(const Rect& one, const Rect& other) {
  const double left = std::min(one.x, other.x);
  const double top = std::min(one.y, other.y);
  return {left, top, std::max(one.right(), other.right()) - left, std::max(one.bottom(), other.bottom()) - top};
}

}  // namespace

void WindowSurface::joinNearAreas(std::vector<Rect>& areas) {
  while (areas.size() > 1) {
    std::size_t first = 0;
    std::size_t second = 0;
    double fewest = COPY_COST_IN_PIXELS;
    for (std::size_t i = 0; i < areas.size(); ++i) {
      for (std::size_t j = i + 1; j < areas.size(); ++j) {
        // Less than nothing where the two overlap.
        const double added = areaOf(joined(areas[i], areas[j])) - areaOf(areas[i]) - areaOf(areas[j]);
        if (added > fewest) continue;
        fewest = added;
        first = i;
        second = j;
      }
    }
    if (first == second) return;
    areas[first] = joined(areas[first], areas[second]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
  }
}

WindowSurface::WindowSurface(int width, int height) : width_(width), height_(height) {
  if (!startEgl()) startGlx();
}

bool WindowSurface::startEgl() {
  if (eglGetCurrentContext() == EGL_NO_CONTEXT) return false;
  display_ = eglGetCurrentDisplay();
  surface_ = eglGetCurrentSurface(EGL_DRAW);
  if (display_ == EGL_NO_DISPLAY || surface_ == EGL_NO_SURFACE) return true;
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
  return true;
}

bool WindowSurface::startGlx() {
  const auto currentContext = lookUp<decltype(&glXGetCurrentContext)>("glXGetCurrentContext");
  const auto currentDisplay = lookUp<decltype(&glXGetCurrentDisplay)>("glXGetCurrentDisplay");
  const auto currentDrawable = lookUp<decltype(&glXGetCurrentDrawable)>("glXGetCurrentDrawable");
  const auto queryContext = lookUp<decltype(&glXQueryContext)>("glXQueryContext");
  const auto queryExtensions = lookUp<decltype(&glXQueryExtensionsString)>("glXQueryExtensionsString");
  if (!currentContext || !currentDisplay || !currentDrawable || !queryContext || !queryExtensions) return false;
  GLXContext context = currentContext();
  ::Display* display = currentDisplay();
  drawable_ = currentDrawable();
  int screen = 0;
  if (!context || !display || drawable_ == 0 || queryContext(display, context, GLX_SCREEN, &screen) != Success) {
    return false;
  }
  display_ = display;
  const char* listed = queryExtensions(display, screen);
  const std::string_view extensions = listed ? listed : "";
  if (hasExtension(extensions, "GLX_MESA_copy_sub_buffer")) {
    copyPart_ = lookUp<CopyPart>("glXCopySubBufferMESA");
  }
  if (!copyPart_ && hasExtension(extensions, "GLX_EXT_buffer_age")) {
    queryGlxAge_ = lookUp<QueryAge>("glXQueryDrawable");
  }
  return true;
}

int WindowSurface::bufferAge() const {
  // Never swapped, the back buffer holds the last frame; swapped for a new size, it is made anew.
  if (copyPart_) return swappedForSize_ ? 0 : 1;
  if (preserves_) return 1;
  if (queryGlxAge_) {
    unsigned age = 0;
    queryGlxAge_(display_, drawable_, GLX_BACK_BUFFER_AGE_EXT, &age);
    return static_cast<int>(age);
  }
  EGLint age = 0;
  if (!tellsAge_ || eglQuerySurface(display_, surface_, EGL_BUFFER_AGE_EXT, &age) != EGL_TRUE) return 0;
  return age;
}

bool WindowSurface::swapsForSize(int width, int height) {
  if (!copyPart_) return false;
  swappedForSize_ = width != width_ || height != height_;
  width_ = width;
  height_ = height;
  return swappedForSize_;
}

bool WindowSurface::swap(std::span<const Rect> changed, int bufferHeight) const {
  // From the bottom left corner, as the driver counts.
  const auto fromBottom = [bufferHeight](const Rect& area) {
    return std::array{static_cast<int>(area.x), static_cast<int>(bufferHeight - area.bottom()),
                      static_cast<int>(area.width), static_cast<int>(area.height)};
  };
  if (copyPart_) {
    // The back buffer is never swapped, so that it holds the whole of the last frame, and a box around two changes
    // copies nothing but that frame's pixels.
    copies_.assign(changed.begin(), changed.end());
    joinNearAreas(copies_);
    for (const Rect& area : copies_) {
      const auto [x, y, width, height] = fromBottom(area);
      copyPart_(display_, drawable_, x, y, width, height);
    }
    return true;
  }
  if (!swapWithDamage_) return false;
  std::vector<int>& boxes = boxes_;
  boxes.clear();
  for (const Rect& area : changed) {
    const auto box = fromBottom(area);
    boxes.insert(boxes.end(), box.begin(), box.end());
  }
  return swapWithDamage_(display_, surface_, boxes.data(), static_cast<int>(changed.size())) == EGL_TRUE;
}

}  // namespace vyx
