#include <gtest/gtest.h>

#include "platform/display/Image.h"
#include "protocol/VyxPacketConstants.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/result/ResultPhase.h"
#include "scene/quest/result/ResultTouchField.h"
#include "scene/quest/result/VotePanels.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/text/ColorTextField.h"
#include "support/data/TestData.h"
#include "support/layout/LayoutFixture.h"
#include "support/platform/display/Named.h"
#include "support/scene/quest/FakeQuestControl.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;

/// The vote of a party of four, players 0 to 3, the own player first, over a panel built as the layout builds it.
class ResultVote : public LayoutFixture {
protected:
  ResultVote() {
    useMasterData(R"({"rule": {"maxChainBattleCount": 5}})");
    for (std::int32_t i = 0; i < 4; ++i) {
      auto info = make<BattlePlayerInfo>();
      info->index = i;
      info->status = make<StatusParam>();
      control->players.push_back(make<PlayerModel>(info));
    }
    const auto sprite = make<Sprite>();
    sprite->addChild(named(make<ContainerButton>(Texture::empty(100, 80)), "btn_leave"));
    for (const char* name : {"btn_ok", "btn_no"}) {
      const auto button = named(make<ContainerButton>(Texture::empty(200, 100)), name);
      button->addChild(named(make<Image>(Texture::empty(200, 100)), "on"));
      for (int i = 0; i < 4; ++i) {
        const auto mark = named(make<Image>(Texture::empty(20, 20)), "ChoiceMark" + std::to_string(i));
        // Each shift moves a mark one step aside, each unshift one step back.
        mark->setUserObject(Json::parse(R"({"tweenData": [{"twname": "shift", "time": 0.1, "delta": {"x": 1}},
          {"twname": "unshift", "time": 0.1, "delta": {"x": -1}}]})"));
        button->addChild(mark);
      }
      sprite->addChild(button);
      (std::string(name) == "btn_ok" ? approve : oppose) = button;
    }
    sprite->addChild(named(make<ColorTextField>(200, 30, ""), "chainNumText"));
    sprite->addChild(named(make<ColorTextField>(200, 30, ""), "rareEnemyRateText"));
    show(sprite);
    panel = make<ConfirmationPanel>(sprite, *control, *phase, *field, Action());
  }
  ~ResultVote() override {
    panel->dispose();
    phase->dispose();
  }

  /// How far each mark of a button has been shifted, in image order.
  static std::vector<double> shifts(const ContainerButton& button) {
    advanceTweens(0.2);
    std::vector<double> each;
    for (int i = 0; i < 4; ++i) each.push_back(button.getChildByName("ChoiceMark" + std::to_string(i))->x());
    return each;
  }

  std::size_t sentChoices() const {
    return static_cast<std::size_t>(std::ranges::count_if(
        control->sent, [](const auto& sent) { return sent.packet->type == P::QUEST_C_CHOOSE_CHAIN_BATTLE; }));
  }

  Ref<FakeQuestControl> control = make<FakeQuestControl>();
  Ref<QuestUILayer> layer = make<QuestUILayer>(*control);
  Ref<ResultPhase> phase = make<ResultPhase>(*control);
  Ref<ResultTouchField> field = make<ResultTouchField>(make<Sprite>());
  Ref<ConfirmationPanel> panel;
  Ref<ContainerButton> approve;
  Ref<ContainerButton> oppose;
};

TEST_F(ResultVote, EachButtonKeepsItsMembersMarksInTheOrderOfTheirChoices) {
  for (const std::int32_t player : {0, 1, 2}) panel->choose(player, P::CHAIN_BATTLE_APPROVE);
  EXPECT_EQ(panel->markedPlayers(true), (std::vector<std::int32_t>{0, 1, 2}));
  // Each mark steps aside once for every mark that came after it; the newest stands where it was laid out.
  EXPECT_EQ(shifts(*approve), (std::vector<double>{2, 1, 0, 0}));
  // A second vote of the same kind keeps one mark; a change moves it, and the older marks step back.
  panel->choose(1, P::CHAIN_BATTLE_APPROVE);
  panel->choose(1, P::CHAIN_BATTLE_OPPOSE);
  EXPECT_EQ(panel->markedPlayers(true), (std::vector<std::int32_t>{0, 2}));
  EXPECT_EQ(panel->markedPlayers(false), (std::vector<std::int32_t>{1}));
  EXPECT_EQ(shifts(*approve), (std::vector<double>{1, 1, 0, 0}));
  EXPECT_EQ(shifts(*oppose), (std::vector<double>{0, 0, 0, 0}));
  panel->choose(3, P::CHAIN_BATTLE_NONE);
  panel->choose(1, P::CHAIN_BATTLE_APPROVE);
  EXPECT_EQ(panel->markedPlayers(true), (std::vector<std::int32_t>{0, 2, 1}));
  EXPECT_TRUE(panel->markedPlayers(false).empty());
  // The member's way back takes the mark it left, which had stepped aside for the one after it: as the newest it
  // stands where it was laid out again, not on top of the mark before it.
  EXPECT_EQ(shifts(*approve), (std::vector<double>{2, 0, 1, 0}));
}

TEST_F(ResultVote, APressSendsOnceUntilTheServerConfirmsAndNothingOnceEverybodyHasChosen) {
  approve->dispatchEventWith(Event::TRIGGERED);
  approve->dispatchEventWith(Event::TRIGGERED);
  oppose->dispatchEventWith(Event::TRIGGERED);
  EXPECT_EQ(sentChoices(), 1U) << "nothing while a choice waits for its confirmation";
  EXPECT_TRUE(panel->isWaiting());
  panel->processChoose(P::CHAIN_BATTLE_APPROVE);
  EXPECT_FALSE(panel->isWaiting());
  EXPECT_EQ(panel->getSelect(), P::CHAIN_BATTLE_APPROVE);
  approve->dispatchEventWith(Event::TRIGGERED);
  EXPECT_EQ(sentChoices(), 1U) << "the confirmed choice again";
  oppose->dispatchEventWith(Event::TRIGGERED);
  EXPECT_EQ(sentChoices(), 2U) << "a change while not everybody has chosen";
  EXPECT_EQ(control->sent.back().packet->payloadInt, (IntList{P::CHAIN_BATTLE_OPPOSE}));
  panel->processChoose(P::CHAIN_BATTLE_OPPOSE);
  phase->chosenAllPlayers = true;
  approve->dispatchEventWith(Event::TRIGGERED);
  EXPECT_EQ(sentChoices(), 2U);
}

TEST_F(ResultVote, AChoiceThatTheServerNeverConfirmsStopsWaitingAfterTenSeconds) {
  approve->dispatchEventWith(Event::TRIGGERED);
  control->phaseJuggler->advanceTime(9.9);
  EXPECT_TRUE(panel->isWaiting());
  control->phaseJuggler->advanceTime(0.2);
  EXPECT_FALSE(panel->isWaiting());
}

TEST_F(ResultVote, AMemberWhoLeavesTurnsTheOwnApprovalIntoOppositionForGood) {
  panel->processChoose(P::CHAIN_BATTLE_APPROVE);
  panel->notice();
  EXPECT_EQ(panel->getSelect(), P::CHAIN_BATTLE_OPPOSE);
  EXPECT_TRUE(control->sent.empty()) << "the change is the server's, and nothing is sent";
  panel->setButtonEnabled(true);
  EXPECT_FALSE(approve->enabled());
  EXPECT_TRUE(oppose->enabled());
}

}  // namespace
}  // namespace vyx

namespace vyx {
namespace {

/// A quest scene whose room may be rented.
struct RoomControl : FakeQuestControl {
  bool rental = false;
  bool isRentalRoom() const override { return rental; }
};

using ResultCheck = LayoutFixture;

TEST_F(ResultCheck, TheStayCheckAndTheLeaveButtonFitTheZoneAndTheRoom) {
  struct Case {
    bool solo, rental;
    bool check, leave;
    double rise;
  };
  for (const Case& c :
       {Case{false, false, true, true, 0}, Case{true, false, false, true, CheckPanel::SOLO_LEAVE_RISE},
        // A rental room leaves through the check, except in a zone for one, which has no check.
        Case{false, true, true, false, 0}, Case{true, true, false, true, CheckPanel::SOLO_LEAVE_RISE}}) {
    useMasterData(std::string(R"({"zoneMap": {"1": {"id": 1, "numJoinable": )") + (c.solo ? "1" : "4") +
                  R"(}}, "dict": {"uitext": {"%result.button.leave.solo": "Back to the map"}}})");
    auto control = make<RoomControl>();
    control->rental = c.rental;
    const auto sprite = make<Sprite>();
    const auto unit = named(make<Sprite>(), "checkUnit");
    const auto check = named(make<ContainerButton>(Texture::empty(200, 100)), "btn0");
    check->addChild(named(make<Image>(Texture::empty(200, 100)), "on"));
    unit->addChild(check);
    sprite->addChild(unit);
    const auto leave = named(make<ContainerButton>(Texture::empty(200, 80)), "btn_leave");
    const auto text = named(make<ColorTextField>(200, 60, "Leave"), "text");
    leave->addChild(text);
    leave->setY(420);
    sprite->addChild(leave);
    show(sprite);
    auto phase = make<ResultPhase>(*control);
    auto field = make<ResultTouchField>(make<Sprite>());
    auto panel = make<CheckPanel>(sprite, *control, *phase, *field, Action());
    panel->show();
    EXPECT_EQ(unit->visible(), c.check) << c.solo << c.rental;
    EXPECT_EQ(leave->visible(), c.leave) << c.solo << c.rental;
    EXPECT_DOUBLE_EQ(leave->y(), 420 - c.rise) << c.solo << c.rental;
    EXPECT_EQ(text->text(), c.solo ? "Back to the map" : "Leave") << c.solo << c.rental;
    panel->dispose();
    phase->dispose();
  }
}

}  // namespace
}  // namespace vyx
