#pragma once

#include <array>

#include "layout/BuiltLayout.h"
#include "platform/controls/text/TextInput.h"
#include "protocol/records/SocialRecords.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {

class GuildScene;

/// The question whether to join a guild, with its keyword when it wants one. One for the run, laid over the screen.
class GuildJoinDialog : public Object {
public:
  using Answer = Callback<void(int result, const Value& keyword)>;

  static constexpr int RESULT_POSITIVE = 0;
  static constexpr int RESULT_NEGATIVE = 1;

  static void createSingleton();
  /// Ignored while it shows.
  static void show(GuildScene& scene, const Ref<GuildData>& guild, const std::string& message, Answer callback);
  static bool isShowing();

private:
  static GuildJoinDialog& instance();

  void bindLayout(const Ref<BuiltLayout>& layout);
  void open(GuildScene& scene, const Ref<GuildData>& guild, const std::string& message, Answer callback);
  void close(int result);
  /// Without a keyword the sheet ends above the room of its field.
  void fitToKeyword();

  Ref<Sprite> root_;
  Ref<Sprite> panel_;
  Ref<ColorTextField> guildName_;
  Ref<ColorTextField> masterName_;
  Ref<ColorTextField> message_;
  Ref<TextInput> keyword_;
  Ref<Image> icon_;
  Ref<DisplayObject> keywordField_;
  Ref<DisplayObject> sheet_;
  std::array<Ref<DisplayObject>, 2> buttons_;
  double sheetHeight_ = 0;
  double buttonsY_ = 0;
  double pivotY_ = 0;
  double keywordRoom_ = 0;
  Answer callback_;
  bool useKeyWord_ = false;
  bool showing_ = false;
  bool closing_ = false;
};

}  // namespace vyx
