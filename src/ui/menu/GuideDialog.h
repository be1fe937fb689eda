#pragma once

#include <map>

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"
#include "protocol/records/ScriptRecords.h"

namespace vyx {

class ColorTextField;
class Image;
class Texture;

/// A guide of the master data, page by page over a dimmed screen: each touch of the dim turns a page, and the touch
/// after the last closes it and calls back.
class GuideDialog : public BaseScene {
public:
  static constexpr std::string_view LAYOUT_NAME = "GuideDialogLayout";
  static constexpr double SLIDE_TIME = 0.25;

  /// Null, and the callback at once, without a guide or for a kind of guide that has no pages to show.
  static Ref<GuideDialog> show(const Ref<GuideDef>& def, int startPage, const Action& callback = {});
  /// The guide of that id, titled as a notice.
  static Ref<GuideDialog> showNotice(std::int32_t noticeId, int startPage, const Action& callback = {});
  static std::string getGuideLayoutName(const GuideDef& def);
  /// Whether the dialog has pages for that kind of guide.
  static bool hasLayout(const GuideDef& def);

  GuideDialog(Ref<GuideDef> def, int startPage, Action callback, bool notice);

  int page() const { return page_; }
  int remainingTurns() const { return remaining_; }

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void addedToContainer() override;

private:
  void loadPages(const ProgressCallback& onProgress);
  void onBuilt(const Ref<BuiltLayout>& layout);
  void showPage();
  void onTouch(Event& event);
  void slide();
  void closeDialog();

  const Ref<GuideDef> def_;
  int page_;
  int remaining_;
  const Action callback_;
  const bool notice_;
  std::map<int, Ref<Texture>> pages_;
  Ref<DisplayObject> background_;
  Ref<Sprite> panel_;
  Ref<Image> image_;
  Ref<ColorTextField> message_;
};

}  // namespace vyx
