#include "ui/banner/BannerManager.h"

#include <array>
#include <charconv>
#include <cmath>

#include "base/Clock.h"
#include "base/Logger.h"
#include "base/Number.h"
#include "base/TimeZoneUtil.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "layout/DynamicTextureAtlas.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "sorv/display/ImageButton.h"
#include "ui/WebViewDialog.h"
#include "ui/mail/MailLinks.h"

namespace vyx {
namespace {

constexpr int HHMM_DIGITS = 4;
/// Room for any finite number written out whole.
constexpr std::size_t DIGITS_ROOM = 320;

/// "930" is 09:30; as HHMMSS with the seconds at 0.
std::optional<int> dailyEnd(const std::string& text) {
  const auto number = parseNumber(text);
  if (!number || *number < 0) return std::nullopt;
  // Written out whole, however large, for its leading digits: a number past the integers' range is no integer.
  std::array<char, DIGITS_ROOM> room{};
  const auto written =
      std::to_chars(room.data(), room.data() + room.size(), std::trunc(*number), std::chars_format::fixed, 0);
  if (written.ec != std::errc()) return std::nullopt;
  std::string digits(room.data(), written.ptr);
  if (digits.size() < HHMM_DIGITS) digits.insert(0, HHMM_DIGITS - digits.size(), '0');
  const int hours = std::stoi(digits.substr(0, 2));
  const int minutes = std::stoi(digits.substr(2, 2));
  return (hours * 100 + minutes) * 100;
}

}  // namespace

BannerManager::BannerManager(const Ref<ImageButton>& button, RecordMap<EventBannerSettingDef> table,
                             const Ref<TaskQueue>& queue)
    : button_(button), table_(std::move(table)), atlas_(make<DynamicTextureAtlas>()) {
  button_->addEventListener(Event::TRIGGERED, bind(&BannerManager::onTouch));
  queue->addTask(bind([this, queue] { load(queue); }));
  lastChange_ = Clock::unixMillis();
}

void BannerManager::load(const Ref<TaskQueue>& queue) {
  atlas_->recreateLoadTask();
  for (const auto& [key, banner] : table_) {
    if (!banner || queued_.contains(banner->bannerID)) continue;
    queued_.insert(banner->bannerID);
    // A name that would leave the resources is not loaded.
    const auto name = MailLinks::confine(banner->bannerID);
    if (!name || MailLinks::isUrl(*name)) continue;
    atlas_->loadSubTexBitmapData(*name);
  }
  auto packed = make<TaskQueue>();
  packed->addTask(bindStatic([] {}));
  packed->startTask(bind([this, queue](double ratio) {
    if (ratio >= 1) onPacked(queue);
  }));
  atlas_->createTextureAtlas(packed);
}

void BannerManager::onPacked(const Ref<TaskQueue>& queue) {
  if (const auto name = getEventBannerID()) {
    if (const auto texture = getBannerTexture(*name)) button_->setTopImage(texture);
    shown_ = current_->bannerID;
  }
  queue->taskDone();
}

bool BannerManager::hasShowingBanner() {
  return getEventBannerID(false).has_value();
}

void BannerManager::start() {
  if (started_) return;
  started_ = true;
  button_->addEventListener(Event::ENTER_FRAME, bind(&BannerManager::update));
}

Ref<Texture> BannerManager::getBannerTexture(std::string_view bannerName) const {
  return atlas_->hasTexture(bannerName) ? atlas_->getTexture(bannerName) : nullptr;
}

bool BannerManager::beforeDailyEnd(const EventBannerSettingDef& banner) const {
  const auto end = dailyEnd(banner.endTimeStr);
  if (!end) return true;
  const Date now = UserDataWrapper::wrapper().getTimeZoneTime();
  return (now.hours * 100 + now.minutes) * 100 + now.seconds <= *end;
}

std::optional<std::string> BannerManager::getEventBannerID(bool record) {
  if (table_.empty()) return std::nullopt;
  const std::int32_t now = TimeZoneUtil::epochMillisToOffsetSecs();
  const auto holds = [now](const EventBannerSettingDef& banner) {
    return banner.limitTimeSecs > now && (banner.startTimeSecs == -1 || banner.startTimeSecs < now);
  };
  Ref<EventBannerSettingDef> current = current_;
  for (const auto& [key, banner] : table_) {
    if (!banner || !banner->visible || !holds(*banner) || (current && current->id == banner->id)) continue;
    if (!banner->endTimeStr.empty() && !beforeDailyEnd(*banner)) {
      current = nullptr;
      if (record) current_ = nullptr;
      continue;
    }
    if (record) current_ = banner;
    return banner->bannerID;
  }
  if (current && holds(*current)) return current->bannerID;
  if (record) current_ = nullptr;
  return std::nullopt;
}

void BannerManager::update() {
  // A fault in one check must not stop the next.
  try {
    if (sliding_) return;
    const std::int64_t now = Clock::unixMillis();
    // A covered banner stays as it is, and its next change comes a whole interval after it is in sight again.
    if (!isInSight()) {
      lastChange_ = now;
      return;
    }
    if (now - lastChange_ <= GameSetting::rule()->eventBannerUpdateTime) return;
    lastChange_ = now;
    changeBannerTexture(getEventBannerID());
  } catch (const std::exception& error) {
    Logger::info("the banner check failed: {}", error.what());
  }
}

bool BannerManager::isInSight() const {
  if (!button_->stage()) return false;
  for (const DisplayObject* hit = Display::stage().hitTest(button_->getBounds(nullptr).center()); hit;
       hit = hit->parent()) {
    if (hit == button_.get()) return true;
  }
  return false;
}

void BannerManager::changeBannerTexture(const std::optional<std::string>& bannerName) {
  if (shown_ && bannerName == shown_) return;
  shown_ = bannerName;
  // While it slides the banner takes no touch, which would open a page the picture does not show yet. The rest of the
  // screen takes its taps: a lock of all input would drop a tap on the bar that began or ended in this moment.
  sliding_ = true;
  button_->setTouchable(false);
  const double home = button_->x();
  TweenAnimator::startTween(button_, "FADEOUT_MOVE_X", {{"time", SLIDE_SECONDS}, {"deltaX", SLIDE_X}},
                            bind([this, bannerName, home] { slideIn(bannerName, home); }));
}

void BannerManager::slideIn(const std::optional<std::string>& bannerName, double home) {
  // In from the right, to where it stood.
  button_->setX(home - SLIDE_X);
  if (const auto texture = bannerName ? getBannerTexture(*bannerName) : nullptr) button_->setTopImage(texture);
  TweenAnimator::startTween(button_, "FADEIN_MOVE_X", {{"time", SLIDE_SECONDS}, {"deltaX", SLIDE_X}}, bind([this] {
                              sliding_ = false;
                              button_->setTouchable(true);
                            }));
}

void BannerManager::onTouch() {
  if (!current_) return;
  if (current_->browserType == EventBannerSettingDef::BROWSER_SYSTEM) return MailLinks::openOutside(current_->webURL);
  if (const auto page = MailLinks::confine(current_->webURL)) WebViewDialog::show(*page);
}

void BannerManager::onDispose() {
  atlas_->dispose();
  table_ = {};
  if (button_) {
    button_->removeEventListener(Event::ENTER_FRAME, bind(&BannerManager::update));
    button_->removeEventListener(Event::TRIGGERED, bind(&BannerManager::onTouch));
  }
  button_ = nullptr;
  Sprite::onDispose();
}

}  // namespace vyx
