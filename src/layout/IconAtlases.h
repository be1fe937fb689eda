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

  /// Takes the next place in the order of delivery. True when the icon is packed, and so has been delivered at once.
  bool subscribe(const std::string& key, const Subscriber& subscriber);
  /// Takes in the icon that a subscriber waits for. One that `clear` has forgotten meanwhile is subscribed again.
  void add(const std::string& key, const Ref<Bitmap>& icon, const Subscriber& subscriber);
  /// Forgets the atlases and the subscribers.
  void clear();

  void advanceTime(double seconds) override;

private:
  struct Request {
    std::string key;
    Subscriber subscriber;

    bool operator==(const Request&) const = default;
  };

  Ref<Texture> find(std::string_view key) const;
  void redeliver();

  /// New icons go into the last.
  std::vector<Ref<DynamicTextureAtlas>> atlases_;
  std::vector<Request> requests_;
};

}  // namespace vyx
