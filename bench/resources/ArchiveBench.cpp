/*
 * Measures reading a thousand small files, once out of a single archive and once as loose files in
 * the cache folder. Both benchmarks prepare the same names and sizes before timing, then share one
 * loop that requests the whole set and steps the host until each answer has come. They differ only
 * in the read function they pass in.
 */
#include <benchmark/benchmark.h>

#include "platform/host/Files.h"
#include "platform/host/Folders.h"
#include "resources/archive/Arfs.h"
#include "support/platform/host/HostTest.h"

namespace vyx {
namespace {

constexpr int FILE_COUNT = 1000;
constexpr std::size_t FILE_SIZE = std::size_t{20} * 1024;

/// Asks for every file at once and runs frames until all have come.
template <class Read>
void readAll(benchmark::State& state, TestHost& host, Read read) {
  for ([[maybe_unused]] const auto& iteration : state) {
    int left = FILE_COUNT;
    // The callback holds `left` by reference, so an iteration may not end before the count reaches
    // zero. A failed read counts down too, and is reported instead of leaving the loop waiting.
    const Arfs::LoadCallback done = host.bind([&](const std::optional<Bytes>& bytes) {
      if (!bytes || bytes->size() != FILE_SIZE) state.SkipWithError("a file was not read");
      --left;
    });
    for (int i = 0; i < FILE_COUNT; ++i) read(std::to_string(i), done);
    while (left > 0) host.step();
  }
}

void ArchiveRead(benchmark::State& state) {
  TestHost host;
  const auto archive = make<Arfs>("bench.arfs", "bench");
  archive->open();
  for (int i = 0; i < FILE_COUNT; ++i) archive->create(std::to_string(i), Bytes(FILE_SIZE, 1));
  // The archive is reopened from the callback of its closing, so the opening cannot start before
  // the close has reported back.
  archive->close(host.bind([&] { archive->openAsync(); }));
  host.step(2);
  readAll(state, host, [&](const std::string& name, const Arfs::LoadCallback& done) { archive->load(name, done); });
}

void LooseFileRead(benchmark::State& state) {
  TestHost host;
  const std::string folder = Folders::cache() + "/";
  for (int i = 0; i < FILE_COUNT; ++i) Files::write(folder + std::to_string(i), Bytes(FILE_SIZE, 1));
  readAll(state, host,
          [&](const std::string& name, const Arfs::LoadCallback& done) { Files::readAsync(folder + name, done); });
}

// Loose files are read on another thread, which the time of this one would leave out.
BENCHMARK(ArchiveRead)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(LooseFileRead)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace vyx
