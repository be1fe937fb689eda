/*
 * One shop page is a tree of small widgets that share a base class and its setup, start and
 * refresh steps. The page owner calls these steps on GachaView, which holds the other widgets by
 * Ref and is itself such a widget. Loading is queued on the TaskQueue passed in, and the entry to
 * show arrives as a GachaData. User input leaves through callbacks given at construction: one to
 * play, one to open the list and one to swipe to another entry.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/TaskQueue.h"
#include "effects/skeleton/SkeletonUtil.h"
#include "scene/gacha/GachaData.h"
#include "ui/UIBase.h"

namespace vyx {

// The header names these types only inside Ref, so a source that calls into one of them has to
// include its header itself.
class ColorTextField;
class ContainerButton;
class Image;
class SkeletonModel;
class SwipeGesture;
class Texture;

/// A widget of the shop's page, which shows one entry.
class GachaUIBase : public UIBase {
public:
  explicit GachaUIBase(Ref<Sprite> sprite) : UIBase(std::move(sprite)) {}

  // Virtual but not pure: a widget with nothing of its own to load, such as ArrowButton, keeps
  // this version.
  virtual void setup(const Ref<TaskQueue>& queue, const Ref<GachaData>& gachaData);
  // This step and the two below do nothing by default, so a widget overrides just those it takes
  // part in. GachaView overrides all three.
  virtual void setupForTutorial() {}
  virtual void start() {}
  virtual void refresh(const Ref<TaskQueue>& /*queue*/) {}

protected:
  // Starts as the EMPTY() entry instead of null, because GachaView::currentGachaId() reads through
  // it without a check and may be asked before setup.
  Ref<GachaData> gachaData = GachaData::EMPTY();
};

/// The page's animated banner. Only the first of the entry's banners is shown; the others load with it.
class MotionBanner : public GachaUIBase {
public:
  struct SkeletonData {
    std::string name;
    SkeletonResource skeletonData;
  };

  explicit MotionBanner(Ref<SkeletonModel> model);

  void setup(const Ref<TaskQueue>& queue, const Ref<GachaData>& gachaData) override;
  void showMotionBanner(int index);
  // Returns a reference to the member itself, as the other Ref accessors here do. Code that keeps
  // the object beyond the widget's life has to copy the Ref.
  const Ref<SkeletonModel>& model() const { return model_; }

protected:
  void onDispose() override;

private:
  void disposeBanners();

  Ref<SkeletonModel> model_;
  std::vector<SkeletonData> banners_;
  int loading_ = 0;
};

class ArrowButton : public GachaUIBase {
public:
  using SwipeFunc = Callback<void(int)>;

  // Both arrows of the page are of this class; the step and the callback given here are what tell
  // one from the other.
  ArrowButton(Ref<Sprite> sprite, int step, SwipeFunc swipe);

  void show();
  void hide();
  bool enabled() const;
  bool isShown() const { return shown_; }
  const Ref<ContainerButton>& button() const { return button_; }

private:
  int step_;
  SwipeFunc swipe_;
  // An arrow counts as hidden until show() is called, and isShown() answers from this flag alone.
  bool shown_ = false;
  Ref<ContainerButton> button_;
};

class PageSprite : public GachaUIBase {
public:
  PageSprite(const Ref<TaskQueue>& queue, Ref<Sprite> sprite);

  void setup(const Ref<TaskQueue>& queue, const Ref<GachaData>& gachaData) override;

private:
  // A fixed set of ten images, so the number of dots available doesn't grow with the number of
  // entries.
  std::array<Ref<Image>, 10> dots_;
  Ref<Texture> current_;
  Ref<Texture> other_;
};

class BonusRateSprite : public GachaUIBase {
public:
  using GachaUIBase::GachaUIBase;

  void setup(const Ref<TaskQueue>& queue, const Ref<GachaData>& gachaData) override;
};

// Overrides refresh as well as setup, unlike PageSprite and BonusRateSprite, whose content stays
// as setup left it when the page is refreshed.
class NumTicketUI : public GachaUIBase {
public:
  explicit NumTicketUI(Ref<Sprite> sprite);

  void setup(const Ref<TaskQueue>& queue, const Ref<GachaData>& gachaData) override;
  void refresh(const Ref<TaskQueue>& queue) override;

private:
  Ref<ColorTextField> num_;
  Ref<ColorTextField> caption_;
};

/// One play button, drawn into one cached image that is made again only when what it shows changed.
class PlayButton : public GachaUIBase {
public:
  static constexpr int STATE_ENABLED = 0;
  static constexpr int STATE_DISABLED = 1;
  static constexpr int STATE_NONE = 2;

  using PlayFunc = Callback<void(std::int32_t, int)>;

  PlayButton(Ref<Sprite> sprite, int priceIndex, PlayFunc play);

  void setup(const Ref<TaskQueue>& queue, const Ref<GachaData>& gachaData) override;
  void refresh(const Ref<TaskQueue>& queue) override;
  void update(const Ref<TaskQueue>& queue);

  int state() const { return state_; }
  const Ref<ContainerButton>& button() const { return button_; }
  const Ref<ColorTextField>& num() const { return num_; }

private:
  void loadInto(const Ref<TaskQueue>& queue, const Ref<Image>& image, const std::string& name);
  void recache();
  void press();

  int priceIndex_;
  PlayFunc play_;
  // This field and the next three start at -1. For the state that is none of the STATE_ constants,
  // so state() gives -1 until a first real state is stored.
  int state_ = -1;
  std::int32_t kind_ = -1;
  int draws_ = -1;
  int numPrice_ = -1;
  int loading_ = 0;
  Ref<ContainerButton> button_;
  Ref<Image> label_;
  Ref<Image> icon_;
  Ref<ColorTextField> num_;
};

/// The page: every widget of one entry, the play buttons below it, the list button and the swipes.
class GachaView : public GachaUIBase {
public:
  using PlayFunc = PlayButton::PlayFunc;
  using SwipeFunc = ArrowButton::SwipeFunc;

  GachaView(const Ref<TaskQueue>& queue, Ref<Sprite> topSprite, Ref<Sprite> buttonGroup,
            Ref<ContainerButton> listButton, PlayFunc playGachaFunc, Action showGachaListFunc,
            SwipeFunc swipeGachaViewFunc);

  void setup(const Ref<TaskQueue>& queue, const Ref<GachaData>& gachaData) override;
  void setupForTutorial() override;
  void start() override;
  void refresh(const Ref<TaskQueue>& queue) override;
  void setVisible(bool visible) override;
  void startTween(std::string_view name, bool once, const TweenCallback& callback) override;
  std::int32_t currentGachaId() const { return gachaData->id(); }

  // The index isn't checked, here or in arrow(): both arrays hold two elements, so only 0 and 1
  // are valid.
  const Ref<PlayButton>& playButton(int index) const { return playButtons_[index]; }
  const Ref<ArrowButton>& arrow(int index) const { return arrows_[index]; }
  const Ref<MotionBanner>& banner() const { return banner_; }
  const Ref<ContainerButton>& listButton() const { return listButton_; }

protected:
  void onDispose() override;

private:
  void onSwipe();

  Ref<Sprite> buttonGroup_;
  Ref<ContainerButton> listButton_;
  Ref<ColorTextField> information_;
  Ref<MotionBanner> banner_;
  std::array<Ref<ArrowButton>, 2> arrows_;
  Ref<PageSprite> pages_;
  Ref<BonusRateSprite> bonus_;
  Ref<NumTicketUI> tickets_;
  std::array<Ref<PlayButton>, 2> playButtons_;
  Ref<SwipeGesture> swipe_;
  SwipeFunc swipeFunc_;
};

}  // namespace vyx
