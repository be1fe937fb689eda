#pragma once

#include <optional>
#include <string>

#include <set>
#include "platform/display/Sprite.h"
#include "protocol/records/HubRecords.h"

namespace vyx {

class DynamicTextureAtlas;
class ImageButton;
class TaskQueue;

/// The home screen's event banner: the pictures of every banner of the table in one atlas, the banner that its times
/// allow, another after every interval of the rules, and its page on a touch. It is never shown itself.
class BannerManager : public Sprite {
public:
  static constexpr double SLIDE_SECONDS = 0.15;
  static constexpr double SLIDE_X = -200;

  /// Adds one task to the caller's queue: the pictures and the first banner.
  BannerManager(const Ref<ImageButton>& button, RecordMap<EventBannerSettingDef> table, const Ref<TaskQueue>& queue);

  /// Whether a banner may be shown now.
  bool hasShowingBanner();
  /// Checks every frame from now on.
  void start();
  Ref<Texture> getBannerTexture(std::string_view bannerName) const;

  /// The banner that a touch opens; null for none.
  const Ref<EventBannerSettingDef>& currentBanner() const { return current_; }
  const std::optional<std::string>& shownBanner() const { return shown_; }

  /// The walk over the table: the banner to show now, or none. Only with `record` does it change the current banner.
  std::optional<std::string> getEventBannerID(bool record = true);

protected:
  void onDispose() override;

private:
  void load(const Ref<TaskQueue>& queue);
  void onPacked(const Ref<TaskQueue>& queue);
  void update();
  /// Whether a finger can reach the middle of the button: nothing covers it.
  bool isInSight() const;
  void changeBannerTexture(const std::optional<std::string>& bannerName);
  void slideIn(const std::optional<std::string>& bannerName, double home);
  void onTouch();
  bool beforeDailyEnd(const EventBannerSettingDef& banner) const;

  Ref<ImageButton> button_;
  RecordMap<EventBannerSettingDef> table_;
  Ref<DynamicTextureAtlas> atlas_;
  std::set<std::string, std::less<>> queued_;
  Ref<EventBannerSettingDef> current_;
  std::optional<std::string> shown_;
  std::int64_t lastChange_ = 0;
  bool started_ = false;
  bool sliding_ = false;
};

}  // namespace vyx
