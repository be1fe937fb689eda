/*
 * Checks how a wanted animation name is matched to one that a model really has, by trying it with
 * and without the talk_ prefix and the _loop suffix. Each case writes a small skeleton file with
 * just the names it needs, loads it and compares the search's choice. A result of nullopt means
 * that no variant was held.
 */
#include "effects/skeleton/AnimationSearch.h"
#include "effects/skeleton/SkeletonModel.h"
#include "support/effects/EffectsFixture.h"

namespace vyx {
namespace {

class AnimationSearchTest : public EffectsFixture {
protected:
  /// A model that holds exactly these animations.
  Ref<SkeletonModel> holding(const std::vector<std::string>& names) {
    std::string animations;
    for (const std::string& name : names) animations += (animations.empty() ? "\"" : ",\"") + name + "\": {}";
    // The counter gives each model a file of its own, so one case can't overwrite or pick up the
    // animations of another.
    const std::string skeleton = "a-m" + std::to_string(++count_);
    writeSkeleton(skeleton, R"({"bones": [{"name": "root"}], "animations": {)" + animations + "}}");
    auto model = make<SkeletonModel>();
    bool loaded = false;
    model->load(skeleton, bind([&] { loaded = true; }));
    stepUntil([&] { return loaded; });
    return model;
  }

private:
  int count_ = 0;
};

TEST_F(AnimationSearchTest, TriesTheVariantsWithAndWithoutTalkAndLoopInTheirOrder) {
  struct Case {
    std::vector<std::string> held;
    std::string wanted;
    std::optional<std::string> played;
  };
  // For idle the rows together give the order idle, talk_idle, idle_loop, talk_idle_loop. A wanted
  // name that already has the prefix or suffix starts from that form and falls back to the plainer
  // ones.
  const std::vector<Case> cases{
      {{"idle", "talk_idle_loop"}, "idle", "idle"},
      {{"talk_idle_loop"}, "idle", "talk_idle_loop"},
      {{"idle_loop", "talk_idle_loop"}, "idle", "idle_loop"},
      {{"idle_loop", "talk_idle"}, "idle", "talk_idle"},
      {{"idle", "idle_loop"}, "talk_idle_loop", "idle_loop"},
      {{"talk_idle", "idle"}, "talk_idle_loop", "talk_idle"},
      {{"idle"}, "talk_idle_loop", "idle"},
      {{"happy_loop", "talk_happy_loop"}, "talk_happy", "talk_happy_loop"},
      {{"happy_loop"}, "talk_happy", "happy_loop"},
      {{"talk_sad_loop"}, "talk_sad", "talk_sad_loop"},
      {{"sad"}, "sad_loop", "sad"},
      {{"talk_sad"}, "sad_loop", "talk_sad"},
      {{"idle"}, "surprised", std::nullopt},
  };
  for (const Case& each : cases) {
    const Ref<SkeletonModel> model = holding(each.held);
    EXPECT_EQ(searchAnimation(model.get(), each.wanted), each.played) << each.wanted << " on " << each.held[0];
  }
  // Without a model there is nothing to search, so the name comes back as it is.
  EXPECT_EQ(searchAnimation(nullptr, "anything"), "anything");
}

TEST_F(AnimationSearchTest, TheSpeakVariantPrefersSpeakToSpeakLoop) {
  EXPECT_EQ(searchSpeakAnimation(*holding({"idle", "idle_speak", "idle_speak_loop"}), "idle"), "idle_speak");
  EXPECT_EQ(searchSpeakAnimation(*holding({"idle", "idle_speak_loop"}), "idle"), "idle_speak_loop");
  // A speak animation of another base name doesn't count as a match.
  EXPECT_EQ(searchSpeakAnimation(*holding({"idle", "talk_speak"}), "idle"), std::nullopt);
}

}  // namespace
}  // namespace vyx
