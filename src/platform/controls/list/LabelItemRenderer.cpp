/*
 * Shows an item as one line of text, in a field made once and refilled for later items.
 */
#include "platform/controls/list/LabelItemRenderer.h"

#include "platform/controls/list/VirtualList.h"

namespace vyx {
namespace {

constexpr double ROW_HEIGHT = 40;
constexpr double UNSIZED_WIDTH = 200;
constexpr double FONT_SIZE = 24;

}  // namespace

void LabelItemRenderer::initialize() {
  const double width = owner() ? owner()->explicitWidth().value_or(UNSIZED_WIDTH) : UNSIZED_WIDTH;
  field_ = make<TextField>(width, ROW_HEIGHT, "", make<TextFormat>("std", FONT_SIZE, Vertex::WHITE, HAlign::Left));
  addChild(field_);
}

void LabelItemRenderer::commitData() {
  if (const Json* json = data().get<Json>()) return field_->setText(json->textOr((*json)["label"].textOr({})));
  const std::string* text = data().get<std::string>();
  // An item that is neither JSON nor text gives an empty line, which also wipes what the renderer
  // showed for its former item.
  field_->setText(text ? *text : std::string());
}

}  // namespace vyx
