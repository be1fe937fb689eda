/*
 * Loads a skeleton as a chain of requests: the atlas text, then its pages one after another, then
 * the binary data, whose attachments need the finished atlas. A `SkeletonLoad` carries the results
 * from step to step, and the callback comes at the end with data, animation state data and atlas
 * together. The other two functions stand apart from the chain: one swaps a region's texture in a
 * skin, the other takes event texts apart.
 */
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

/// Throws for a damaged atlas.
void checkAtlas(const Bytes& bytes) {
  StringMap<Ref<Texture>> pages;
  for (const std::string& page : SkeletonAtlas::getPageNames(asText(bytes))) {
    if (!confinePath({}, page)) throwError("the atlas names a page outside the resources");
    // Pages in memory load by recursion, which one repeated name could drive to any depth.
    if (!pages.emplace(page, nullptr).second) throwError("the atlas names a page twice");
  }
  if (pages.empty()) throwError("the atlas has no page");
  // Built only to have the constructor go through the text, then dropped. No page is loaded at
  // this point, so the textures are null.
  const SkeletonAtlas wellFormed(asText(bytes), pages);
}

/// A load whose atlas text has arrived. The request that it waits for holds it.
class SkeletonLoad : public RefCounted {
public:
  // The page names are read from the member, since the parameter has been moved from by then. This
  // relies on `atlasText_` being declared before `pageNames_`.
  SkeletonLoad(std::string name, std::string atlasText, SkeletonCallback callback)
      : name_(std::move(name)),
        atlasText_(std::move(atlasText)),
        pageNames_(SkeletonAtlas::getPageNames(atlasText_)),
        callback_(std::move(callback)) {}

  // With two pages the calls run with index 0, 1 and 2, and the last one goes on to the skeleton.
  void loadFromPage(std::size_t index) {
    if (index == pageNames_.size()) return loadSkeleton();
    // A page called "hero.png" is requested as "hero" but stored under its full name, the one that
    // the atlas text uses.
    TextureCollector::loadTextureRsrc(StringUtil::replaceFirst(pageNames_[index], ".png", ""),
                                      bindStatic([load = Ref(this), index](const Ref<Texture>& texture) {
                                        load->pages_[load->pageNames_[index]] = texture;
                                        load->loadFromPage(index + 1);
                                      }));
  }

private:
  void loadSkeleton() {
    const auto atlas = make<SkeletonAtlas>(atlasText_, pages_);
    // Used twice: by `answer` for the result, and by itself as the check of the bytes, in the
    // place where the atlas request has `checkAtlas`.
    const auto read = [atlas](const Bytes& bytes) {
      return SkeletonBinary(make<AttachmentLoader>(atlas)).readSkeletonData(bytes);
    };
    // Captures the atlas and the callback rather than this object, which may therefore go once the
    // request is made.
    const auto answer = [atlas, read, callback = callback_](const Bytes& bytes) {
      const Ref<SkeletonData> data = read(bytes);
      callback({data, make<AnimationStateData>(data), atlas});
    };
    RsrcManager::getInstance().loadByteArray(makePathFromName(name_, ".skel"), bindStatic(answer), bindStatic(read));
  }

  std::string name_;
  std::string atlasText_;
  std::vector<std::string> pageNames_;
  StringMap<Ref<Texture>> pages_;
  SkeletonCallback callback_;
};

}  // namespace

void SkeletonUtil::loadSkeletonAnimation(const std::string& name, SkeletonCallback callback) {
  const auto loadRest = [name, callback = std::move(callback)](const Bytes& bytes) {
    make<SkeletonLoad>(name, std::string(asText(bytes)), callback)->loadFromPage(0);
  };
  RsrcManager::getInstance().loadByteArray(makePathFromName(name, ".atlas"), bindStatic(loadRest),
                                           bindStatic(&checkAtlas));
}

void SkeletonUtil::changeSkeletonAttachmentTexture(Skeleton& skeleton, const Ref<Texture>& changeTexture,
                                                   std::string_view changeSlotName,
                                                   std::string_view changeAttachmentName, std::string_view skinName) {
  // For the slot "hat" without an attachment name, the attachment "hat" is replaced.
  const std::string key(changeAttachmentName.empty() ? changeSlotName : changeAttachmentName);
  const int slot = skeleton.data().findSlotIndex(changeSlotName);
  const bool isDefault = skinName.empty() || skinName == Skin::DEFAULT_NAME;
  // The chosen skin stays selected on this skeleton afterwards.
  skeleton.setSkin(isDefault ? skeleton.data().defaultSkin() : skeleton.data().findSkin(skinName));
  if (!skeleton.skin()) throwError("skeleton.skin == null");

  const Attachment* held = skeleton.skin()->findAttachment(slot, key);
  // Other kinds of attachment give null here, as they lack the region's placement that is copied
  // below.
  const auto* old = held ? held->as<RegionAttachment>() : nullptr;
  if (!old) throw Error("the skin holds no region " + key);
  auto region = make<RegionAttachment>(key, AtlasRegion{changeTexture});
  region->x = old->x;
  region->y = old->y;
  region->rotation = old->rotation;
  region->scaleX = old->scaleX;
  region->scaleY = old->scaleY;
  region->color.alpha = old->color.alpha;
  // The size comes from the new texture, not from the old region: a 100 by 50 texture in place of
  // a 64 by 64 region measures 100 by 50 before scaling.
  region->width = static_cast<float>(changeTexture->width());
  region->height = static_cast<float>(changeTexture->height());
  // Must follow the assignments above, because the corners are computed from them.
  region->updateOffsets();

  skeleton.skin()->setAttachment(slot, key, region);
  // The slot still holds the old attachment until the setup pose looks it up again in the skin.
  skeleton.setToSetupPose();
  skeleton.updateWorldTransform();
}

// "effect:fire,bone:hand,fix" gives "fire", "hand" and a `fix` without a value. A repeated key
// keeps its last value, and "a:b:c" gives only "b".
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
