/*
 * Parses every JSON layout directly inside two built folders and walks its element tree, comparing
 * each text input with the siblings listed before it. The helpers read the raw JSON, so no element
 * is built and the boxes hold just the numbers in the file, with 0 for a missing one. A failed
 * comparison is reported with the file and the input's name and the walk goes on, so one run shows
 * them all.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/BuiltFolder.h"
#include "base/Bytes.h"
#include "base/Geometry.h"
#include "base/Json.h"
#include "platform/host/Files.h"

namespace vyx {
namespace {

Rect boxOf(const Json& element) {
  const Json& params = element["params"];
  return {params["x"].numberOr(0), params["y"].numberOr(0), params["width"].numberOr(0), params["height"].numberOr(0)};
}

bool isField(const Json& element) {
  if (element["cls"].textOr("") != "Image") return false;
  const Json::Array& made = element["constructorParams"].items();
  return !made.empty() && made.front()["textureName"].textOr("").ends_with("@input");
}

/// Names each text input that a field drawn under it sticks out of: a tap on what sticks out would miss the input.
void checkInputs(const Json& element, const std::string& file, int& inputs) {
  const Json::Array& children = element["children"].items();
  for (std::size_t i = 0; i < children.size(); ++i) {
    checkInputs(children[i], file, inputs);
    if (children[i]["cls"].textOr("") != "TextInput") continue;
    ++inputs;
    const Rect input = boxOf(children[i]);
    for (std::size_t below = 0; below < i; ++below) {
      const Rect field = boxOf(children[below]);
      // Siblings share their parent's coordinates, so the boxes compare directly. An input from x
      // 10 to 110 over a field from 10 to 120 fails here.
      if (!isField(children[below]) || field.intersection(input).isEmpty()) continue;
      EXPECT_TRUE(input.x <= field.x && input.y <= field.y && input.right() >= field.right() &&
                  input.bottom() >= field.bottom())
          << file << ": " << children[i]["params"]["name"].textOr("?");
    }
  }
}

TEST(FieldInputs, EveryTextInputTakesTapsOnTheWholeFieldDrawnUnderIt) {
  int inputs = 0;
  // The layouts that ship with the game and those that it downloads.
  for (const char* folder : {"package", "static"}) {
    const std::filesystem::path layouts = std::filesystem::path(builtFolder(folder)) / "rsrc" / "json";
    for (const auto& entry : std::filesystem::directory_iterator(layouts)) {
      if (entry.path().extension() != ".json") continue;
      const Json file = Json::parse(asText(Files::read(entry.path().string())));
      checkInputs(file["layout"], entry.path().filename().string(), inputs);
    }
  }
  // Without this, a folder with no inputs would compare nothing and still pass.
  EXPECT_GT(inputs, 0);
}

}  // namespace
}  // namespace vyx
