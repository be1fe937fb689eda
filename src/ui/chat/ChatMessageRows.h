#pragma once

#include "layout/SpriteExtractor.h"
#include "platform/controls/list/ItemRenderer.h"

namespace vyx {

class ColorTextField;
class ContainerButton;
class IChatControl;
class Image;
class ImageButton;
struct LocalMessageData;

/// A message of a thread: the writer's book and name and the bubble, on the right for the player's own. A bubble of
/// the game master's that holds a web address opens it.
class ChatMessageItemRenderer : public ItemRenderer {
public:
  ChatMessageItemRenderer(Ref<SpriteExtractor> extractor, IChatControl& control, std::int32_t myEncodedUid)
      : extractor_(std::move(extractor)), control_(control), me_(myEncodedUid) {}

  const std::string& link() const { return link_; }

protected:
  void initialize() override;
  void commitData() override;
  void onDispose() override;

private:
  void showIcon(const LocalMessageData& message, bool own);

  Ref<SpriteExtractor> extractor_;
  IChatControl& control_;
  std::int32_t me_;
  Ref<Sprite> row_;
  Ref<ImageButton> icon_;
  Ref<ContainerButton> bubble_;
  Ref<ColorTextField> message_;
  Ref<Image> stamp_;
  Ref<DisplayObject> mat_;
  Ref<ColorTextField> playerName_;
  Ref<ColorTextField> time_;
  std::string link_;
  std::int32_t sender_ = 0;
  int generation_ = 0;
};

/// The date over a day's messages: "today", or the month, the day and the weekday.
class DateHeaderRenderer : public ItemRenderer {
public:
  explicit DateHeaderRenderer(Ref<SpriteExtractor> extractor) : extractor_(std::move(extractor)) {}

  /// For a date key "year-month-day-weekday".
  static std::string dateText(const std::string& key);

protected:
  void initialize() override;
  void commitData() override;

private:
  Ref<SpriteExtractor> extractor_;
  Ref<ColorTextField> text_;
};

}  // namespace vyx
