#pragma once

#include "base/TaskQueue.h"
#include "platform/display/texture/Texture.h"
#include "protocol/records/BookRecords.h"

namespace vyx {

/// Composes the icons and cards of books from the common atlas and each book's art. A callback may come before the call
/// returns. The textures are shared until the next scene switch, so nobody disposes them.
class BookImageCreator {
public:
  using TextureCallback = Callback<void(const Ref<Texture>&)>;
  using BitmapCallback = Callback<void(const Ref<Bitmap>&)>;

  static constexpr int ICON_SIZE = 120;
  static constexpr int CARD_WIDTH = 158;
  static constexpr int CARD_HEIGHT = 270;

  BookImageCreator() = delete;

  /// Loads the common atlas as a task of the queue. A request that comes earlier waits for it.
  static void setup(const Ref<TaskQueue>& queue);

  static void createIconTexture(const Ref<BookDef>& def, TextureCallback callback, bool drawRarity = true,
                                bool drawClass = true);
  /// With the class mark of the deck's job.
  static void createCardTexture(const Ref<BookDef>& def, std::int32_t deckJob, TextureCallback callback);
  /// For long lists: the icon as a region of a shared atlas. Whenever an atlas is packed anew the callback is called
  /// again, so it should do no more than set the texture. Of several requests for one image, the latest ends up on it.
  static void createIconFromAtlas(const Ref<BookDef>& def, TextureCallback callback, bool drawRarity = true,
                                  bool drawClass = true);
  /// The picture itself, which is the caller's.
  static void createIconBitmapData(const Ref<BookDef>& def, BitmapCallback callback);

  /// Textures stay valid for those who still hold them, such as the resident menu.
  static void disposeCache();
};

}  // namespace vyx
