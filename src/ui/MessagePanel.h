#pragma once

#include <string>
#include <vector>

#include "layout/BuiltLayout.h"

namespace vyx {

class Bitmap;
class ColorTextField;
class ContainerButton;
class Image;

/// One of the message dialog's three layouts. Whatever its layout has no element for is left out.
class MessagePanel : public Object {
public:
  struct Content {
    std::string title;
    std::string message;
    std::string imagePath;
    /// One for each button.
    std::vector<std::string> labels;
  };

  /// `onButton` gets the index of a pressed button.
  MessagePanel(const BuiltLayout& layout, const Callback<void(int)>& onButton);

  const Ref<Sprite>& root() const { return root_; }
  void fill(const Content& content);
  /// Hides the panel and frees the fonts and the picture. A picture that is still on its way is ignored.
  void clear();

private:
  void arrangeButtons(const std::vector<std::string>& labels);
  void growToMessage();
  void loadPicture(const std::string& path);
  void showPicture(const Bitmap& picture);

  Ref<Sprite> root_;
  Ref<Sprite> panel_;
  Ref<ColorTextField> title_;
  Ref<ColorTextField> message_;
  Ref<Image> image_;
  std::vector<Ref<ContainerButton>> buttons_;
  /// As the layout has them.
  double messageHeight_ = 0;
  Rect imageArea_;
  /// Owns the callback of the picture's load.
  Ref<Object> pictureLoad_;
};

}  // namespace vyx
