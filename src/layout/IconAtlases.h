#pragma once

#include <string>
#include <vector>

#include "layout/DynamicTextureAtlas.h"
#include "platform/display/animation/Animatable.h"

namespace vyx {

/// As many run-time atlases as a scene's icons need. It packs at most once a frame, and then gives every subscriber its
/// icon anew, in the order of their requests.
class IconAtlases : public Object, public Animatable {
public:
  using Subscriber = Callback<void(const Ref<Texture>&)>;

  /// Delivers at once and from now on; false, doing nothing, when the icon is not packed.
  bool subscribe(const std::string& key, const Subscriber& subscriber);
  /// As `subscribe`, but an icon that is missing is taken in and delivered after the next pack.
  void add(const std::string& key, const Ref<Bitmap>& icon, const Subscriber& subscriber);
  /// Disposes the textures and forgets the subscribers.
  void clear();

  void advanceTime(double seconds) override;

private:
  struct Request {
    std::string key;
    Subscriber subscriber;
  };

  Ref<Texture> find(std::string_view key) const;
  void redeliver();

  /// New icons go into the last.
  std::vector<Ref<DynamicTextureAtlas>> atlases_;
  std::vector<Request> requests_;
};

}  // namespace vyx
