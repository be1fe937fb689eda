#include <gmock/gmock.h>

#include "ui/book/BookDetailDialog.h"

namespace vyx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Names "b0" to "b{count - 1}", in that order of first load.
std::vector<std::string> loaded(int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back("b" + std::to_string(i));
  return names;
}

// The detail keeps the skeleton textures of ten books. A page change loads the new book while the old one is still on
// screen until the page tween ends, so neither of the two is ever released.
TEST(BookDetailCache, ReleasesTheOldestNameThatIsNeitherComingNorLeaving) {
  struct Case {
    const char* what;
    int before;
    std::string loadedName;
    std::string shown;
    std::vector<std::string> released;
  };
  const std::vector<Case> cases{
      {"below the limit", 9, "b9", "b8", {}},
      {"a name loaded again keeps its place", 10, "b3", "b9", {}},
      {"the eleventh releases the first", 10, "b10", "b9", {"b0"}},
      {"the first, still on show, is passed over", 10, "b10", "b0", {"b1"}},
  };
  for (const Case& each : cases) {
    std::vector<std::string> names = loaded(each.before);
    EXPECT_EQ(BookDetailDialog::enterSkeletonName(names, each.loadedName, each.shown), each.released) << each.what;
    EXPECT_LE(names.size(), std::size_t{BookDetailDialog::MAX_CACHE_SKELETON_RESOURCE_NUM}) << each.what;
    EXPECT_NE(std::ranges::find(names, each.loadedName), names.end()) << each.what;
  }
}

TEST(BookDetailCache, PagingBackToAReleasedBookEntersItAnew) {
  std::vector<std::string> names = loaded(10);
  EXPECT_THAT(BookDetailDialog::enterSkeletonName(names, "b10", "b9"), ElementsAre("b0"));
  EXPECT_THAT(BookDetailDialog::enterSkeletonName(names, "b0", "b10"), ElementsAre("b1"));
  EXPECT_EQ(names.back(), "b0");
  EXPECT_THAT(BookDetailDialog::enterSkeletonName(names, "b0", "b0"), IsEmpty());
}

}  // namespace
}  // namespace vyx
