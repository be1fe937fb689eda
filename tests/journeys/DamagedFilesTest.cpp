#include <fmt/core.h>

#include <filesystem>

#include "base/BuiltFolder.h"
#include "journeys/AtHome.h"
#include "platform/host/Files.h"
#include "platform/host/Png.h"
#include "protocol/records/GameDef.h"
#include "server/Players.h"
#include "support/app/Game.h"

namespace vyx {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view LIST_SHEET = "rsrc/atlas/ArchiveListLayout.png";
constexpr std::string_view DOWNLOAD_FAILED = "A download has failed.";

/// The first part of a picture, as a download cut short leaves it: past its header, its rows fail on the way.
Bytes cutShort(const Bytes& file) {
  return {file.begin(), file.begin() + static_cast<std::ptrdiff_t>(file.size() * 3 / 4)};
}

bool decodes(const Bytes& file) {
  try {
    decodePng(file);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

/// The sample game's package, with the book list's sheet damaged.
struct DamagedPackage {
  TempDir folder;
  Bytes sound = Files::read(builtFolder("package") + "/" + std::string(LIST_SHEET));

  DamagedPackage() {
    fs::copy(builtFolder("package"), folder.path(), fs::copy_options::recursive);
    folder.write(LIST_SHEET, cutShort(sound));
  }
  void mend() const { folder.write(LIST_SHEET, sound); }
};

/// Gives the player the readers' books whose pictures only the server serves, and leaves a damaged copy of each
/// picture in the device's cache, as a download cut short would. The enemies that wear such books' looks are books
/// that no player holds.
std::vector<std::string> damageCachedBookPictures(Game& game) {
  const auto player = server::loadPlayer(*game.server, game.server->accounts.all().at(0));
  std::vector<std::string> paths;
  const fs::path served = builtFolder("static");
  for (const auto& book : fs::directory_iterator(served / "rsrc/book")) {
    const auto def =
        game.server->staticArea.masterData().record<GameDef>()->bookMap.get(std::stoi(book.path().filename().string()));
    if (!def || def->organizeDisabled) continue;
    server::giveBook(*game.server, *player, *def);
    for (const auto& entry : fs::directory_iterator(book.path())) {
      if (entry.path().extension() != ".png") continue;
      paths.push_back(entry.path().lexically_relative(served).string());
      game.dataDir.write("cache/vyx/" + paths.back(), cutShort(Files::read(entry.path().string())));
    }
  }
  game.server->accounts.save(player->uid, player);
  return paths;
}

TEST(DamagedFiles, ACachedPictureIsFetchedAgainAndASheetThatNeverDecodesEndsInTheDialog) {
  const DamagedPackage package;
  Game game{savedAt(NoticeFlagData::PROGRESS_MAX), {.package = &package.folder}};
  const std::vector<std::string> pictures = damageCachedBookPictures(game);
  game.expectWarning("cache file corruption rsrc/book/");
  game.expectWarning("bad PNG: a band of rows does not decode");
  game.expectWarning(fmt::format("load error: {}, 0", LIST_SHEET));
  logInAtHome(game);

  // The list waits for its sheet under its transition; every try fails, and the player is asked well before the
  // scene's own time-out. Another try fails again; the title is the way out.
  game.tap("HomeScene/btn1");
  game.waitForText(DOWNLOAD_FAILED);
  EXPECT_FALSE(game.find("ArchiveListScene/list"));
  game.shot("damaged-sheet");
  game.tap("MessageDialog/btn0");
  game.waitUntilGone("MessageDialog");
  game.waitForText(DOWNLOAD_FAILED);
  game.tap("MessageDialog/btn1");
  game.waitFor("TitleScene");

  package.mend();
  logInAtHome(game);
  game.tap("HomeScene/btn1");
  game.waitFor("ArchiveListScene/list");
  settle(game);
  game.shot("book-list-mended");
  // Each damaged copy that was asked for has been fetched again in place of the damaged one.
  int fetched = 0;
  for (const std::string& path : pictures) {
    const bool asked = game.server.count(path) > 0;
    fetched += asked;
    EXPECT_EQ(decodes(game.dataDir.read("cache/vyx/" + path)), asked) << path;
  }
  EXPECT_GT(fetched, 0);
}

}  // namespace
}  // namespace vyx
