/*
 * Checks that display objects can be made by class name and set by property name, as data would do
 * it, with no window open. Values pass through a general property value, which is converted to the
 * property's own kind or refused with an error.
 */
#include <gmock/gmock.h>

#include "platform/display/DisplayClasses.h"
#include "platform/display/Quad.h"
#include "platform/display/element/ElementClasses.h"
#include "platform/display/text/TextField.h"

namespace vyx {
namespace {

TEST(Element, IsMadeAndSetByNameWithoutAWindow) {
  registerDisplayClasses();
  const std::vector<PropertyValue> arguments{40, 20};
  const auto quad = ElementClasses::find("Quad")->create(arguments).as<Quad>();
  EXPECT_EQ(quad->color(), 0xFFFFFFU);
  EXPECT_TRUE(quad->setProperty("width", 80));
  EXPECT_TRUE(quad->setProperty("blendMode", Json("add")));
  // A property that the class lacks answers false and does not throw.
  EXPECT_FALSE(quad->setProperty("text", "none"));
  // Made 40 wide and set to 80, so the width was reached by scaling.
  EXPECT_EQ(quad->getProperty("scaleX").as<double>(), 2);
  EXPECT_EQ(quad->blendMode(), BlendMode::Add);

  const Property* color = quad->findProperty("color");
  color->setNumber(*quad, 0xFF102030);
  // The top byte is dropped: a colour keeps 24 bits.
  EXPECT_EQ(color->getNumber(*quad), 0x102030);
  EXPECT_EQ(color->kind, PropertyKind::Color);

  const auto image = ElementClasses::find("Image")->create({});
  image->setProperty("scale9Grid", Json::parse(R"({"x": 1, "y": 2, "width": 3, "height": 4})"));
  EXPECT_EQ(image->getProperty("scale9Grid").as<Rect>(), Rect(1, 2, 3, 4));
  // Null clears the grid, whereas the text format in the next test refuses it.
  image->setProperty("scale9Grid", nullptr);
  EXPECT_TRUE(image->getProperty("scale9Grid").isNull());
  EXPECT_THROW(ElementClasses::find("Button")->create({}), Error);
}

TEST(Element, RefusesValuesOfTheWrongKindByTheirPropertysName) {
  const auto field = make<TextField>();
  const std::pair<std::string, PropertyValue> cases[] = {{"x", "12"},           {"visible", nullptr},
                                                         {"blendMode", "loud"}, {"format", make<Quad>()},
                                                         {"format", nullptr},   {"text", Rect()}};
  for (const auto& refused : cases) {
    // The message must quote the property's name, so that bad data can be traced.
    EXPECT_THAT([&] { field->setProperty(refused.first, refused.second); },
                testing::ThrowsMessage<Error>(testing::HasSubstr('"' + refused.first + '"')));
  }
}

}  // namespace
}  // namespace vyx
