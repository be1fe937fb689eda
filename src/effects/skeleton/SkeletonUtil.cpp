#include "effects/skeleton/SkeletonUtil.h"

#include "base/Path.h"
#include "base/StringUtil.h"
#include "layout/TextureCollector.h"
#include "platform/display/texture/Texture.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonBinary.h"
#include "resources/ResourcePath.h"
#include "resources/RsrcManager.h"

namespace vyx {
namespace {

/// A load whose atlas text has arrived. The request that it waits for holds it.
class SkeletonLoad : public RefCounted {
public:
  /// Throws for a damaged atlas, which the resource manager then fetches anew.
  SkeletonLoad(std::string name, std::string atlasText, SkeletonCallback callback)
      : name_(std::move(name)),
        atlasText_(std::move(atlasText)),
        pageNames_(SkeletonAtlas::getPageNames(atlasText_)),
        callback_(std::move(callback)) {
    if (pageNames_.empty()) throw Error("the atlas of " + name_ + " has no page");
    for (const std::string& page : pageNames_) {
      if (!confinePath({}, page)) throw Error("the atlas of " + name_ + " names a page outside the resources");
      pages_[page] = nullptr;
    }
    const SkeletonAtlas wellFormed(atlasText_, pages_);
  }

  void loadFromPage(std::size_t index) {
    if (index == pageNames_.size()) return loadSkeleton();
    TextureCollector::loadTextureRsrc(StringUtil::replaceFirst(pageNames_[index], ".png", ""),
                                      bindStatic([load = Ref(this), index](const Ref<Texture>& texture) {
                                        load->pages_[load->pageNames_[index]] = texture;
                                        load->loadFromPage(index + 1);
                                      }));
  }

private:
  void loadSkeleton() {
    RsrcManager::getInstance().loadByteArray(
        makePathFromName(name_, ".skel"),
        bindStatic([atlas = make<SkeletonAtlas>(atlasText_, pages_), callback = callback_](const Bytes& bytes) {
          const Ref<SkeletonData> data = SkeletonBinary(make<AttachmentLoader>(atlas)).readSkeletonData(bytes);
          callback({data, make<AnimationStateData>(data), atlas});
        }));
  }

  std::string name_;
  std::string atlasText_;
  std::vector<std::string> pageNames_;
  StringMap<Ref<Texture>> pages_;
  SkeletonCallback callback_;
};

}  // namespace

void SkeletonUtil::loadSkeletonAnimation(const std::string& name, SkeletonCallback callback) {
  RsrcManager::getInstance().loadByteArray(
      makePathFromName(name, ".atlas"), bindStatic([name, callback = std::move(callback)](const Bytes& bytes) {
        make<SkeletonLoad>(name, std::string(asText(bytes)), callback)->loadFromPage(0);
      }));
}

void SkeletonUtil::changeSkeletonAttachmentTexture(Skeleton& skeleton, const Ref<Texture>& changeTexture,
                                                   std::string_view changeSlotName,
                                                   std::string_view changeAttachmentName, std::string_view skinName) {
  const std::string key(changeAttachmentName.empty() ? changeSlotName : changeAttachmentName);
  const int slot = skeleton.data().findSlotIndex(changeSlotName);
  const bool isDefault = skinName.empty() || skinName == Skin::DEFAULT_NAME;
  skeleton.setSkin(isDefault ? skeleton.data().defaultSkin() : skeleton.data().findSkin(skinName));
  if (!skeleton.skin()) throwError("skeleton.skin == null");

  const Attachment* held = skeleton.skin()->findAttachment(slot, key);
  const auto* old = held ? held->as<RegionAttachment>() : nullptr;
  if (!old) throw Error("the skin holds no region " + key);
  auto region = make<RegionAttachment>(key, AtlasRegion{changeTexture});
  region->x = old->x;
  region->y = old->y;
  region->rotation = old->rotation;
  region->scaleX = old->scaleX;
  region->scaleY = old->scaleY;
  region->color.alpha = old->color.alpha;
  region->width = static_cast<float>(changeTexture->width());
  region->height = static_cast<float>(changeTexture->height());
  region->updateOffsets();

  skeleton.skin()->setAttachment(slot, key, region);
  skeleton.setToSetupPose();
  skeleton.updateWorldTransform();
}

std::optional<EventParam> SkeletonUtil::parsEventString(const std::optional<std::string>& value) {
  if (!value) return std::nullopt;
  EventParam param;
  for (const std::string& piece : StringUtil::split(*value, ",")) {
    const std::vector<std::string> parts = StringUtil::split(piece, ":");
    param[parts.front()] = parts.size() > 1 ? std::optional(parts[1]) : std::nullopt;
  }
  return param;
}

}  // namespace vyx
