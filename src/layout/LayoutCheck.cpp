/*
 * Walks a layout without building it and gathers problems and used names in one report. Each
 * `Check` handles one element and starts another for every child and every element found among the
 * arguments or properties. Problems are collected and not thrown, so one run shows them all.
 * Values are compared with the kinds that the element's class declares.
 */
#include "layout/LayoutCheck.h"

#include <fmt/core.h>

#include "layout/LayoutFormat.h"
#include "layout/tween/TweenEntry.h"

namespace vyx {
namespace {

using namespace layoutformat;

// Tells whether a value can serve a property of the wanted kind. `kindOf` takes anything without a
// known resource class for an element, hence the extra `hasClass` test in `isA`.
bool fits(const Json& value, PropertyKind wanted) {
  const auto isA = [&](Kind kind) { return hasClass(value) && kindOf(value) == kind; };
  const bool isPlainObject = value.isObject() && !hasClass(value);
  switch (wanted) {
    case PropertyKind::Number:
    case PropertyKind::Color: return value.isNumber();
    case PropertyKind::Bool: return value.isBool() || value.isNumber();
    case PropertyKind::Text: return value.isText() || value.isNumber();
    case PropertyKind::Texture: return namesTexture(kindOf(value));
    case PropertyKind::TextureList: return isA(Kind::TextureList);
    case PropertyKind::Rect:
    case PropertyKind::Point: return isPlainObject || isA(Kind::Geometry);
    case PropertyKind::Object: return isA(Kind::Element);
    case PropertyKind::Xml: return isA(Kind::Xml);
    // Plain JSON of any type will do, but an object with a class must be one that stands for data.
    case PropertyKind::Json: return !hasClass(value) || isA(Kind::Object) || isA(Kind::Data);
  }
  return false;
}

/// Checks one element object.
class Check {
public:
  // The path uses the name, else the class, else "?": a child named "bg" in an unnamed Sprite root
  // is "/Sprite/bg". The check holds a reference to `data`, which must outlive it.
  Check(LayoutReport& report, const Json& data, const std::string& parentPath)
      : report_(report),
        data_(data),
        cls_(classOf(data)),
        path_(fmt::format("{}/{}", parentPath, data["params"]["name"].textOr(data["cls"].textOr("?")))) {}

  void run() {
    // Comes before the class test, so that the names are listed even for an element of unknown
    // class. Its children are checked as well.
    listNames();
    if (cls_) {
      checkArguments();
      checkParams();
      for (const Json& entry : entriesOf(data_["tweenData"])) checkTween(entry);
    } else {
      refuse("unknown class", data_["cls"].textOr({}));
    }
    const bool hasChildren = !data_["children"].items().empty() || !sourceOf(data_).empty();
    // Only containers have this property.
    if (hasChildren && cls_ && !cls_->properties->find("touchGroup")) refuse("no children fit into", cls_->name);
    for (const Json& child : data_["children"].items()) {
      if (!isForEditor(child)) Check(report_, child, path_).run();
    }
  }

private:
  void refuse(std::string_view problem, std::string_view name) {
    report_.problems.push_back(fmt::format("{}: {} \"{}\"", path_, problem, name));
  }

  static void list(std::set<std::string>& names, std::string_view name) {
    if (!name.empty()) names.emplace(name);
  }

  void listNames() {
    list(report_.subLayouts, sourceOf(data_));
    list(report_.particles, particleOf(data_));
    list(report_.textures, data_["params"]["textureName"].textOr({}));
    for (const Json& frame : data_["params"]["textureNames"].items()) list(report_.textures, frame.textOr({}));
  }

  void checkValue(const Json& value, PropertyKind wanted, std::string_view name) {
    // Null passes for every kind.
    if (!value.isNull() && !fits(value, wanted)) refuse("wrong kind of value for", name);
    // A lone "%" is ordinary text; "%title" is a key and is listed with its sign.
    if (const auto text = value.textOr({}); text.size() > 1 && text.front() == '%') list(report_.textKeys, text);
    if (namesTexture(kindOf(value))) report_.textures.emplace(value["textureName"].textOr({}));
    if (hasClass(value) && kindOf(value) == Kind::Element) Check(report_, value, path_).run();
  }

  void checkArguments() {
    const Json::Array& arguments = data_["constructorParams"].items();
    // Stops here, because the surplus arguments have no kind to be compared with.
    if (arguments.size() > cls_->argumentKinds.size()) return refuse("too many arguments for", cls_->name);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
      const Json& value = hasClass(arguments[i]) ? arguments[i] : arguments[i]["value"];
      checkValue(value, cls_->argumentKinds[i], fmt::format("argument {}", i + 1));
    }
  }

  void checkParams() {
    for (const auto& [name, value] : data_["params"].members()) {
      const Property* property = cls_->properties->find(name);
      // A property that cannot be set counts as unknown. Two names are exempt, as they may stand
      // in the data without being properties of the class; `listNames` reads the frames from one
      // of them.
      if (property && property->set) {
        checkValue(value, property->kind, name);
      } else if (name != "textureNames" && name != "textureNamePrefix") {
        refuse("unknown property", name);
      }
    }
  }

  void checkTween(const Json& entry) {
    // An entry that refers to a template has only the template's name noted; nothing else in it is
    // checked.
    if (const Json* name = entry.find("std")) return list(report_.templates, name->textOr("?"));
    if (!entry.find("time")) refuse("no time in tween", entry["twname"].textOr({}));
    const auto curve = entry["properties"]["transition"].textOr(Transitions::LINEAR);
    if (!Transitions::find(curve)) refuse("unknown transition", curve);
    for (const std::string_view group : TWEEN_GROUPS) {
      for (const auto& [name, value] : entry[group].members()) {
        // This group mixes settings, such as the transition, with properties to move; only the
        // latter must exist in the class.
        if (group == "properties" && isTweenSetting(name)) continue;
        // Tweens say "rgb" for the property that the class calls "color".
        const Property* property = cls_->properties->find(name == "rgb" ? "color" : name);
        // A tween needs both the number to start from and a way to write the new one.
        if (!property || !property->getNumber || !property->setNumber) refuse("no tween can move", name);
      }
    }
    // A turn without end is a spinning light or mark, which keeps its place only round a pivot of its own: without
    // one it circles its corner, and drifts away from what it stands behind.
    const bool spins = entry["delta"].find("rotation") && entry["properties"]["repeatCount"].numberOr(1) == 0;
    const Json& params = data_["params"];
    // One coordinate other than 0 is enough: a pivot of 16, 0 passes. A missing one counts as 0.
    if (spins && params["pivotX"].numberOr(0) == 0 && params["pivotY"].numberOr(0) == 0) {
      refuse("spins round its corner without a pivot in tween", entry["twname"].textOr({}));
    }
  }

  LayoutReport& report_;
  const Json& data_;
  const ElementClass* cls_;
  std::string path_;
};

}  // namespace

// Expects parsed data: unlike `LayoutBuilder::build`, it does not parse a text.
LayoutReport checkLayout(const Json& layoutData) {
  LayoutReport report;
  Check(report, layoutData["layout"], {}).run();
  return report;
}

}  // namespace vyx
