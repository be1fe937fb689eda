/*
 * Keeps a list of requests and hands out icons from a row of atlases. `add` puts a new icon into
 * the last atlas and joins the juggler, whose next `advanceTime` packs and then delivers to all
 * live subscribers.
 */
#include "layout/IconAtlases.h"

#include <algorithm>

#include "platform/display/animation/Juggler.h"
#include "platform/host/FrameLoop.h"

namespace vyx {

bool IconAtlases::subscribe(const std::string& key, const Subscriber& subscriber) {
  requests_.push_back({key, subscriber});
  const Ref<Texture> icon = find(key);
  if (icon) subscriber(icon);
  return static_cast<bool>(icon);
}

void IconAtlases::add(const std::string& key, const Ref<Bitmap>& icon, const Subscriber& subscriber) {
  // A subscriber already waiting for this key keeps its one place and is not served twice.
  if (std::ranges::find(requests_, Request{key, subscriber}) == requests_.end()) subscribe(key, subscriber);
  if (find(key)) return;
  if (atlases_.empty()) atlases_.push_back(make<DynamicTextureAtlas>());
  atlases_.back()->addSubTexBitmapData(key, icon);
  Juggler::global().add(this);
}

void IconAtlases::clear() {
  atlases_.clear();
  requests_.clear();
  Juggler::global().remove(this);
}

void IconAtlases::advanceTime(double /*seconds*/) {
  if (atlases_.empty() || atlases_.back()->isCreatedAtlas()) return;
  if (const auto overflow = atlases_.back()->recreateAtlas()) {
    // The overflow starts a new atlas that counts as unpacked, so the next `advanceTime` packs it.
    atlases_.push_back(make<DynamicTextureAtlas>());
    atlases_.back()->setData(*overflow);
  }
  // The pack disposed the old sheet, so icons delivered earlier have to be replaced too.
  redeliver();
}

Ref<Texture> IconAtlases::find(std::string_view key) const {
  for (const Ref<DynamicTextureAtlas>& atlas : atlases_) {
    if (Ref<Texture> icon = atlas->getTexture(key)) return icon;
  }
  return nullptr;
}

void IconAtlases::redeliver() {
  std::erase_if(requests_, [](const Request& request) { return !request.subscriber.isLive(); });
  // A copy, since a subscriber may ask for more.
  for (const Request& request : std::vector(requests_)) {
    if (const Ref<Texture> icon = find(request.key)) FrameLoop::guard([&] { request.subscriber(icon); });
  }
}

}  // namespace vyx
