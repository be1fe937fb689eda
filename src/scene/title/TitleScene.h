#pragma once

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"
#include "scene/title/GuestEntry.h"
#include "scene/title/Login.h"
#include "ui/EnterRoomNumberUI.h"
#include "ui/takeover/TakeOverCodeUseDialog.h"

namespace vyx {

/// Where every run begins and every recovery ends. A touch logs in, and sends the player on to where they left off.
class TitleScene : public BaseScene {
public:
  TitleScene();

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void onDispose() override;

private:
  void onBuilt(const Ref<BuiltLayout>& layout);
  void onRoomPanelBuilt(const Ref<BuiltLayout>& layout);
  void start();
  void onStartTouch(Event& event);
  void checkTutorialProgressAndLogin();
  void enterOpening();
  void inquireResumeQuestToServer();
  void routeByProgress();
  void requestComic();
  void useTakeOverProcess();
  void requestTakeOver(const std::string& code, const std::string& password,
                       const TakeOverCodeUseDialog::Report& report);
  void onTakeOverAnswer(const Value& answer, const TakeOverCodeUseDialog::Report& report);

  const Ref<Login> login_ = make<Login>();
  const Ref<GuestEntry> guestEntry_ = make<GuestEntry>(login_, juggler);
  Ref<EnterRoomNumberUI> enterRoomNumberUI_;
};

}  // namespace vyx
