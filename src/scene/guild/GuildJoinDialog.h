#pragma once

#include <array>

#include "layout/BuiltLayout.h"
#include "platform/controls/text/TextInput.h"
#include "protocol/records/SocialRecords.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "ui/SheetCloseUp.h"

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

  Ref<Sprite> root_;
  Ref<Sprite> panel_;
  Ref<ColorTextField> guildName_;
  Ref<ColorTextField> masterName_;
  Ref<ColorTextField> message_;
  Ref<TextInput> keyword_;
  Ref<Image> icon_;
  std::array<Ref<ContainerButton>, 2> buttons_;
  /// The keyword's caption and field, which show only for a guild that wants one.
  SheetCloseUp keywordField_;
  Answer callback_;
  bool useKeyWord_ = false;
  bool showing_ = false;
  bool closing_ = false;
};

}  // namespace vyx
