#pragma once

#include <map>
#include <unordered_set>

#include "resources/LoadContext.h"

namespace vyx {

/// Finds or starts the load that serves a request, and holds the loads in flight.
class LoadTable final : public Object {
public:
  ResourceStore store;

  /// From the archives when the request allows it; else from a load of the same path and type, running or finished;
  /// else from a new one.
  void load(LoadContext::Request request, LoadContext::Caller caller);
  /// Always from a new load.
  void loadAnew(LoadContext::Request request, LoadContext::Caller caller);

  bool isLoading() const;
  /// Whether a load that counts is on its way; one that waits for the player's answer to its dialog is not.
  bool isLoadingUnasked() const;
  void clear() { contextMap_.clear(); }
  void finishLoading();
  void cleanup() { lastContextMap_.clear(); }

private:
  using ContextMap = std::map<std::pair<std::string, LoadType>, Ref<LoadContext>>;

  bool answerFromArchive(const LoadContext::Request& request, const std::string& name, Bytes bytes,
                         const LoadContext::Caller& caller);
  void answerPictureFromArchive(const LoadContext::Request& request, const std::string& name, Bytes bytes,
                                const LoadContext::Caller& caller);
  void dropFromArchive(const std::string& name);
  void joinOrStart(LoadContext::Request request, std::optional<std::string> name, LoadContext::Caller caller);
  void start(LoadContext::Request request, std::optional<std::string> name, LoadContext::Caller caller);
  void onLoadEnd(LoadContext& load);

  ContextMap contextMap_;
  ContextMap lastContextMap_;
  std::unordered_set<Ref<LoadContext>> running_;
};

}  // namespace vyx
