#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/base/TempDir.h"
#include "tools/content/Jsonnet.h"

namespace vyx::content {
namespace {

/// Every text that a movie's pictures draw, at any depth.
void collectTexts(const Json& value, std::set<std::string>& into) {
  if (value.isArray()) {
    for (const Json& item : value.items()) collectTexts(item, into);
  } else if (value.isObject()) {
    if (const Json* tag = value.find("tag"); tag && tag->textOr("") == "text") into.insert(value["text"].text());
    for (const auto& [key, member] : value.members()) collectTexts(member, into);
  }
}

/// The movie that the battle plays for a book's skill: named by the book's resource number, the small one where the
/// book says so.
std::string movieOf(const Json& book) {
  const bool small = book["skillMovieType"].number() == 1;
  return "book-" + std::to_string(static_cast<int>(book["rsrc"].number())) + "-skillskit_movie" + (small ? "_s" : "");
}

/// Found in play: an enemy's skill ended in the band of the book whose looks it wears, naming that book's skill ("Night
/// Edition" for the bat's "Cinders"). Every enemy of every quest, with the skill that the quest gives it, against the
/// names that its movie draws.
TEST(ShippedSkillMovies, EachEnemyOfAQuestNamesTheSkillItUses) {
  const TempDir cache;
  const Json books = evaluateJsonnet(VYX_CONTENT_SOURCE, "master/books.jsonnet", cache / "books.json")["bookMap"];
  const Json skills = evaluateJsonnet(VYX_CONTENT_SOURCE, "master/skills.jsonnet", cache / "skills.json")["skillMap"];
  const Json movies = evaluateJsonnet(VYX_CONTENT_SOURCE, "movies/skills.jsonnet", cache / "movies.json");
  const Json zones = evaluateJsonnet(VYX_CONTENT_SOURCE, "static/world/zones.jsonnet", cache / "zones.json");
  std::set<std::string> checked;
  for (const auto& [zone, quest] : zones.members()) {
    for (const Json& wave : quest["waves"].items()) {
      for (const Json& enemy : wave.items()) {
        const std::string bookId = std::to_string(static_cast<int>(enemy["bookId"].number()));
        const Json* book = books.find(bookId);
        const Json* skill = skills.find(std::to_string(static_cast<int>(enemy["skillId"].number())));
        ASSERT_TRUE(book && skill) << "zone " << zone << ", enemy " << bookId;
        // A skill without a party quiz has no movie: its balloon shows the skill's own name.
        if (skill->find("skipCollaboQuiz") && (*skill)["skipCollaboQuiz"].boolOr(false)) continue;
        const std::string name = (*book)["name"].text();
        const Json* movie = movies.find(movieOf(*book));
        ASSERT_TRUE(movie) << name << " has no movie " << movieOf(*book);
        std::set<std::string> texts;
        collectTexts(*movie, texts);
        EXPECT_THAT(texts, testing::ElementsAre((*skill)["name"].text())) << name << " in zone " << zone;
        checked.insert(name);
      }
    }
  }
  // The quests fight most of the enemies; a list that lost them would pass on nothing.
  EXPECT_GT(checked.size(), 12u);
}

}  // namespace
}  // namespace vyx::content
