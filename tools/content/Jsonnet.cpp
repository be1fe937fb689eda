/*
 * Evaluates a Jsonnet source to a value and keeps the result in a cache file. A cached value
 * counts only while the texts of all files it was made from are unchanged. Otherwise a Machine
 * runs libjsonnet, noting each file that is read or looked for, and the new value is stored with
 * that list. Sources can also call two native functions for colours, `rgb` and `mix`.
 */
#include "tools/content/Jsonnet.h"

extern "C" {
#include <libjsonnet.h>
}

#include <array>
#include <map>

#include "base/Error.h"
#include "base/StringUtil.h"
#include "tools/content/Color.h"
#include "tools/content/Owned.h"

namespace vyx::content {

namespace {

constexpr unsigned MAX_STACK = 2000;
constexpr unsigned MAX_TRACE_LINES = 8;
/// The collector walks the whole standard library each time; a source is done long before memory matters.
constexpr unsigned OBJECTS_BEFORE_COLLECTING = 200'000;

/// The text of each file that a value was made from.
using Inputs = std::map<std::string, std::string>;

// The zero bytes keep a name and its text apart, so "ab" with "c" and "a" with "bc" differ. The
// map's order makes the digest repeatable.
std::string digestOf(const Inputs& inputs) {
  std::string all;
  for (const auto& [file, text] : inputs) all += file + '\0' + text + '\0';
  return digest(all);
}

class Machine {
public:
  // The callbacks get `this` as their context, so a Machine must stay where it was built. The null
  // at the end of each parameter list marks its end for libjsonnet.
  explicit Machine(Path root) : root_(std::move(root)) {
    static constexpr std::array<const char*, 2> RGB_PARAMETERS{"color", nullptr};
    static constexpr std::array<const char*, 4> MIX_PARAMETERS{"from", "to", "share", nullptr};
    jsonnet_max_stack(vm(), MAX_STACK);
    jsonnet_max_trace(vm(), MAX_TRACE_LINES);
    jsonnet_gc_min_objects(vm(), OBJECTS_BEFORE_COLLECTING);
    jsonnet_import_callback(vm(), import, this);
    jsonnet_native_callback(vm(), "rgb", native<&Machine::rgb>, this, RGB_PARAMETERS.data());
    jsonnet_native_callback(vm(), "mix", native<&Machine::mix>, this, MIX_PARAMETERS.data());
  }

  const Inputs& inputs() const { return inputs_; }

  std::string evaluate(const std::string& file) {
    // The reference stays valid while imports add more entries, because a map does not move its
    // elements.
    const std::string& source = inputs_[file] = read(root_ / file);
    int failed = 0;
    char* output = jsonnet_evaluate_snippet(vm(), file.c_str(), source.c_str(), &failed);
    // The output belongs to the machine's allocator, so it is copied and then released by resizing
    // it to 0. On failure it holds the error message instead of the value.
    std::string text = output;
    jsonnet_realloc(vm(), output, 0);
    if (failed) throw Error(text);
    return text;
  }

private:
  using Arguments = const JsonnetJsonValue* const*;

  JsonnetVm* vm() const { return vm_.get(); }

  char* handOver(const std::string& text) const {
    // The library frees what callbacks return, so the memory has to come from its own allocator.
    char* copy = jsonnet_realloc(vm(), nullptr, text.size() + 1);
    copy[text.copy(copy, text.size())] = '\0';
    return copy;
  }

  static char* import(void* context, const char* base, const char* name, char** foundAt, int* success) {
    auto& self = *static_cast<Machine*>(context);
    // `base` is the folder of the importing file. An import of "x.libsonnet" from "ui/a.jsonnet"
    // tries "ui/x.libsonnet" first and "lib/x.libsonnet" next.
    for (const Path& folder : {Path(base), Path("lib")}) {
      const std::string file = (folder / name).lexically_normal().string();
      const auto text = tryRead(self.root_ / file);
      // A miss is an input too: the file may appear later and hide the one in lib/.
      self.inputs_[file] = text.value_or("");
      if (!text) continue;
      *foundAt = self.handOver(file);
      *success = 1;
      return self.handOver(*text);
    }
    *success = 0;
    // With `success` at 0, the library takes the returned text as the error message.
    return self.handOver("no such file here or in lib/");
  }

  // Makes a member function into the plain function that the C library can call. Exceptions must
  // not pass through that library, so they become Jsonnet errors.
  template <JsonnetJsonValue* (Machine::*function)(Arguments) const>
  static JsonnetJsonValue* native(void* context, Arguments arguments, int* success) {
    const auto& self = *static_cast<Machine*>(context);
    try {
      *success = 1;
      return (self.*function)(arguments);
    } catch (const std::exception& error) {
      *success = 0;
      return jsonnet_json_make_string(self.vm(), error.what());
    }
  }

  Color color(const JsonnetJsonValue* value) const {
    const char* text = jsonnet_json_extract_string(vm(), value);
    // Extracting a string from another kind of value gives null, which a string_view must not be
    // made from.
    return Color::parse(text ? text : "");
  }

  // The colour goes back as one number: "#ff0000" becomes 16711680.
  JsonnetJsonValue* rgb(Arguments arguments) const { return jsonnet_json_make_number(vm(), color(arguments[0]).rgb); }

  JsonnetJsonValue* mix(Arguments arguments) const {
    double share = 0;
    if (!jsonnet_json_extract_number(vm(), arguments[2], &share)) throw Error("the share of a mix is a number");
    return jsonnet_json_make_string(vm(), color(arguments[0]).mixed(color(arguments[1]), share).text().c_str());
  }

  Path root_;
  Inputs inputs_;
  Owned<JsonnetVm, jsonnet_destroy> vm_{jsonnet_make()};
};

// A cache file is one line of the digest and the names of the inputs, parted by tabs, and then the value.

std::optional<Json> cachedValue(const Path& root, const Path& cacheFile) {
  const auto cached = tryRead(cacheFile);
  const std::size_t headSize = cached ? cached->find('\n') : std::string::npos;
  if (headSize == std::string::npos) return std::nullopt;

  const auto head = StringUtil::split(cached->substr(0, headSize), "\t");
  Inputs inputs;
  // The first part of the head is the digest and the rest are names, so the loop starts at 1. The
  // files are read afresh; one that was missing and still is leaves the digest as it was.
  for (std::size_t i = 1; i < head.size(); ++i) inputs[head[i]] = tryRead(root / head[i]).value_or("");
  if (digestOf(inputs) != head.front()) return std::nullopt;
  // The value starts with the line break here, which JSON skips as white space.
  return Json::parse(std::string_view(*cached).substr(headSize));
}

void cacheValue(const Path& cacheFile, const Inputs& inputs, const Json& value) {
  std::string text = digestOf(inputs);
  for (const auto& input : inputs) text += '\t' + input.first;
  write(cacheFile, asBytes(text + '\n' + value.toString()));
}

}  // namespace

Json evaluateJsonnet(const Path& root, const std::string& file, const Path& cacheFile) {
  if (auto value = cachedValue(root, cacheFile)) return *value;
  Machine machine(root);
  Json value = Json::parse(machine.evaluate(file));
  // Reached only when evaluation and parsing succeed, so an error is never cached.
  cacheValue(cacheFile, machine.inputs(), value);
  return value;
}

}  // namespace vyx::content
