/*
 * Lets the player pick one of NUM_JOBS jobs and sends it to complete the first login. chooseJob
 * keeps the choice that confirmation, request and onAnswer read; they run only after a choice,
 * since the base class leaves the ok button disabled until chooseJob enables it.
 */
#include "scene/opening/JobSelectPhase.h"

#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"

namespace vyx {

void JobSelectPhase::show(Action callback) {
  Engine::pushScene(make<JobSelectPhase>(std::move(callback)), TransitionEffect::TYPE_FADE);
}

JobSelectPhase::JobSelectPhase(Action callback)
    : OpeningPhase(TYPE_MODAL, "_TitleJobSelectDialog", std::move(callback)) {}

void JobSelectPhase::bindLayout(const BuiltLayout& layout) {
  OpeningPhase::bindLayout(layout);
  contents_ = layout.get<ColorTextField>("contents");
  contents_->setText("");
  // The number ties the parts together: job 0 is "btn0" in the layout, jobButtons_[0] and the text
  // "%openingScene.job0".
  for (int job = 0; job < VyxConstants::NUM_JOBS; ++job) {
    jobButtons_[job] = layout.get<ContainerButton>("btn" + std::to_string(job));
    jobButtons_[job]->addEventListener(Event::TRIGGERED, bind([this, job] { chooseJob(job); }));
    TweenAnimator::startItself(jobButtons_[job], "off");
  }
}

void JobSelectPhase::chooseJob(int job) {
  if (std::exchange(selectJob_, job) == job) return;
  for (const auto& each : jobButtons_) TweenAnimator::startItself(each, each == jobButtons_[job] ? "on" : "off");
  contents_->setText(GameSetting::getUIText("%openingScene.job" + std::to_string(job)));
  setOkEnabled(true);
}

std::string JobSelectPhase::confirmation() const {
  const auto text = &GameSetting::getUIText;
  return text("%openingScene.confirm.job") + text("%title.job" + std::to_string(selectJob_)) +
         text("%openingScene.job.message");
}

Ref<Packet> JobSelectPhase::request() const {
  return PacketUtil::createWithInt(VyxServletConstants::PACKET_SELECT_JOB_AND_FIRSTLOGIN, selectJob_);
}

void JobSelectPhase::onAnswer(const Value& answer) {
  if (answer.integer() != VyxServletConstants::SUCCESS) return refuse("%openingScene.wrong.job");
  // The job also serves as the index of the current deck.
  UserDataWrapper::wrapper().setCurrentDeckIndex(selectJob_);
  UserDataWrapper::data()->doneFirstLogin = true;
  // close runs after the callback, when the opening has already been told to go on.
  finish(bind([this] { close(); }));
}

}  // namespace vyx
