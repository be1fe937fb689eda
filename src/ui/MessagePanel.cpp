/*
 * Fits one message layout to its content. The constructor collects the elements and notes the
 * layout's message height and picture area, from which later fills are worked out. `fill` resets
 * the arrangement, then sets the buttons, the title, the message with its growth, and the picture.
 * `clear` undoes the visible part, so the same panel can be filled again for the next request.
 */
#include "ui/MessagePanel.h"

#include <algorithm>

#include "engine/LoadingDialog.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "platform/display/texture/Texture.h"
#include "platform/host/Bitmap.h"
#include "resources/RsrcManager.h"
#include "runtime/EngineCore.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {
namespace {

/// A message that needs a taller panel shrinks instead.
constexpr double MAX_PANEL_HEIGHT = 1020;
/// The third label keeps the font of its layout.
constexpr std::size_t LABELS_IN_DIALOG_FONT = 2;

Ref<ColorTextField> labelOf(const ContainerButton& button) {
  return DisplayTreeUtil::get<ColorTextField>(button, "text");
}

void writeInDialogFont(ColorTextField& field, std::string_view text) {
  field.setText(text);
  field.setFontName(std::string(LoadingDialog::DIALOG_FONT_NAME));
}

/// The entries that arrange a panel are in place before it is measured or seen.
void arrange(const Ref<DisplayObject>& element, std::string_view twname) {
  // Starting and finishing in one go puts the element straight into the tween's end state.
  TweenAnimator::startItself(element, twname);
  TweenAnimator::finishItself(element);
}

}  // namespace

MessagePanel::MessagePanel(const BuiltLayout& layout, const Callback<void(int)>& onButton)
    : root_(layout.root()),
      panel_(layout.get<Sprite>("dialogSprite")),
      title_(DisplayTreeUtil::find<ColorTextField>(*panel_, "title")),
      message_(DisplayTreeUtil::find<ColorTextField>(*panel_, "message")),
      image_(DisplayTreeUtil::find<Image>(*panel_, "image")) {
  // Buttons are looked up as "btn0", "btn1" and so on until a number is missing, so a layout's
  // numbering must have no gaps. The index bound here is what a press reports, wherever the button
  // is placed later.
  for (int index = 0;
       const auto button = DisplayTreeUtil::find<ContainerButton>(*panel_, "btn" + std::to_string(index)); ++index) {
    button->addEventListener(Event::TRIGGERED, bind([onButton, index] { onButton(index); }));
    buttons_.push_back(button);
  }
  if (message_) messageHeight_ = message_->areaHeight();
  if (image_) imageArea_ = image_->bounds();
  clear();
}

void MessagePanel::fill(const Content& content) {
  root_->setVisible(true);
  // Has to come first: `growToMessage` adds to the heights that the panel has at that moment, and
  // "threeButton" is laid over this arrangement.
  arrange(panel_, "def");
  arrangeButtons(content.labels);
  if (title_) title_->setText(content.title);
  if (message_) {
    writeInDialogFont(*message_, content.message);
    growToMessage();
  }
  if (image_) loadPicture(content.imagePath);
}

void MessagePanel::arrangeButtons(const std::vector<std::string>& labels) {
  // Three labels on a layout with two buttons show two; buttons beyond the labels are hidden.
  const std::size_t count = std::min(labels.size(), buttons_.size());
  for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setVisible(i < count);
  for (std::size_t i = 0; i < count; ++i) {
    if (i < LABELS_IN_DIALOG_FONT) {
      writeInDialogFont(*labelOf(*buttons_[i]), labels[i]);
    } else {
      labelOf(*buttons_[i])->setText(labels[i]);
    }
    // A single button takes "pos0" on every platform; from two on, the platform decides the
    // places.
    arrange(buttons_[i], count == 1 ? "pos0" : EngineCore::isIosPlatform() ? "ios" : "android");
  }
  if (count > LABELS_IN_DIALOG_FONT) arrange(panel_, "threeButton");
}

// With a mat of 500 there is room for 520 more. If the message field is 200 high and the text
// needs 328 plus a font size of 22, `extra` is 150: field and sheets grow by 150 and the footer
// moves down by 150. A need of 900 would be cut to the 520.
void MessagePanel::growToMessage() {
  const auto mat = DisplayTreeUtil::get(*panel_, "mat0");
  // Never negative, since `std::clamp` below requires its upper bound not to be under the lower
  // one.
  const double room = std::max(MAX_PANEL_HEIGHT - mat->height(), 0.0);
  // The field gets its greatest height before the text is measured, so that the layout's height
  // doesn't limit the result.
  message_->setHeight(messageHeight_ + room);
  const double needed = std::ceil(message_->textBounds().height + message_->fontSize());
  const double extra = std::clamp(needed - messageHeight_, 0.0, room);
  message_->setHeight(messageHeight_ + extra);

  for (const auto& sheet : {mat, DisplayTreeUtil::get(*panel_, "mat1")}) sheet->setHeight(sheet->height() + extra);
  const auto footer = DisplayTreeUtil::get(*panel_, "buttons");
  footer->setY(footer->y() + extra);
  panel_->setPivotY(std::round(mat->height() / 2));
}

void MessagePanel::loadPicture(const std::string& path) {
  pictureLoad_ = make<Object>();
  const auto onLoaded = pictureLoad_->bind([this](const Ref<Bitmap>& picture) { showPicture(*picture); });
  // The search starts at 1, so a scheme must stand before "://" for the path to count as a URL.
  // Other paths are names of dialog pictures.
  if (path.find("://", 1) != std::string::npos) return RsrcManager::getInstance().loadBitmapData(path, onLoaded);
  RsrcManager::loadDialogPicture(path, onLoaded);
}

void MessagePanel::showPicture(const Bitmap& picture) {
  // The smaller ratio keeps the proportions and fits both sides. In an area of 400 by 300, a
  // picture of 800 by 400 is scaled by 0.5 to 400 by 200 and centred, with 50 free above and
  // below. Smaller pictures are enlarged the same way.
  const double scale = std::min(imageArea_.width / picture.width(), imageArea_.height / picture.height());
  const Point size = Point(picture.width(), picture.height()) * scale;
  image_->setTexture(Texture::fromBitmap(picture));
  image_->setWidth(size.x);
  image_->setHeight(size.y);
  image_->setPosition(imageArea_.center() - size * 0.5);
}

void MessagePanel::clear() {
  root_->setVisible(false);
  for (const auto& button : buttons_) labelOf(*button)->flush();
  if (title_) title_->flush();
  if (message_) message_->flush();
  if (image_) image_->setTexture(nullptr);
  pictureLoad_ = nullptr;
  panel_->setScale(1);
}

}  // namespace vyx
