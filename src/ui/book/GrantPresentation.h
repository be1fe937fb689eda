#pragma once

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"
#include "sound/SoundHandle.h"
#include "ui/book/BookDetailDialog.h"

namespace vyx {

class Particle;
class SkeletonModel;
class Touch;

/// What follows a grant of the server: the book's figure over a skit until a touch, a fade through a veil, then a
/// result that a closing touch ends. The caller's callback runs before the scene is popped.
class GrantPresentation : public BaseScene {
public:
  /// Pushes the scene behind a fade and without the loading overlay.
  void present(const Action& callback);

protected:
  /// A kept scene is built once and shown again for each grant.
  GrantPresentation(std::string layoutName, std::string sound, bool kept);

  /// Binds the result; the skit's parts are found by the base.
  virtual void bindResult(const BuiltLayout& layout) = 0;
  /// Shows the result, which calls `closeResult` when its closing touch has ended it.
  virtual void showResult() = 0;
  void closeResult();

  void setupProgress(const ProgressCallback& onProgress) override;
  void setupProgressForPermanent(const ProgressCallback& onProgress) override;
  void transitionOpenFinished() override;
  void onDispose() override;

  /// The figure of the book that the grant is for.
  void showFigure();

  BookSkeleton skeleton;
  Ref<Sprite> skit;
  /// Waits for one touch that begins, anywhere.
  void waitForTouch(const Action& then);

private:
  void onSkitTouched();
  void stopWaiting();

  const std::string layoutName_;
  const std::string sound_;
  const bool kept_;
  Action callback_;
  Ref<Sprite> root_;
  Ref<SkeletonModel> character_;
  Ref<SkeletonAnimation> further_;
  Ref<Particle> particle_;
  Ref<DisplayObject> fadeQuad_;
  SoundHandle playing_;
  Callback<void(const Touch&)> touch_;
  Action afterTouch_;
};

}  // namespace vyx
