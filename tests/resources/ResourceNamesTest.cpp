/*
 * Covers how resource names turn into paths and how a folder is listed as bare names.
 */
#include <gmock/gmock.h>

#include "resources/FileListingHelper.h"
#include "resources/ResourcePath.h"
#include "support/base/TempDir.h"

namespace vyx {
namespace {

using testing::ElementsAre;

TEST(ResourcePath, DashesBecomeFolders) {
  // Each part before the last dash becomes a folder while the file keeps its whole name, so a name
  // without dashes lies directly under rsrc.
  EXPECT_EQ(makePathFromName("book-120-card", ".png"), "rsrc/book/120/book-120-card.png");
  EXPECT_EQ(makePathFromName("plain", ".png"), "rsrc/plain.png");
  EXPECT_EQ(makePathFromName("efx-attack", ""), "");
  EXPECT_EQ(makePathFromVoiceName(7, 1203), "rsrc/voice/7/1203.mp3");
}

TEST(FileListingHelper, ListsStrippedNamesBySuffix) {
  const TempDir root;
  // The hidden file is never listed, a.b.PNG is cut at its first dot and matches png in either
  // case, and the file called png has no suffix to match.
  for (const char* name : {"x/.hidden.png", "x/a.b.PNG", "x/c.xml", "x/png"}) root.write(name, "");
  EXPECT_THAT(FileListingHelper::getFileList(root.path(), "x"), ElementsAre("a", "c", "png"));
  EXPECT_THAT(FileListingHelper::getFileList(root.path(), "x", {{"png"}}), ElementsAre("a"));
  EXPECT_THAT(FileListingHelper::getFileList(root.path(), "absent"), ElementsAre());
}

}  // namespace
}  // namespace vyx
