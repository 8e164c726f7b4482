// Bundle checks: the CRC-32 of 4 MiB, and parsing (with its checksum) a 4 MiB bundle of 256 entries.
#include <benchmark/benchmark.h>

#include "engine/assets/BundleFile.h"
#include "engine/base/Crc32.h"

namespace {

// Fills each byte from its index, so the data is the same in every run: byte 0 is 7, byte 8 is 255
// and byte 9 wraps from 286 to 30. The multiplier is odd, so the pattern passes through all 256
// values before it repeats.
Engine::Bytes Payload(std::size_t size) {
  Engine::Bytes b(size);
  for (std::size_t i = 0; i < size; ++i) b[i] = static_cast<std::uint8_t>(i * 31 + 7);
  return b;
}

void BM_Crc32FourMiB(benchmark::State& state) {
  const Engine::Bytes data = Payload(4 << 20);
  for (auto _ : state) benchmark::DoNotOptimize(Engine::Crc32::Of(data));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(data.size()));
}
BENCHMARK(BM_Crc32FourMiB)->Unit(benchmark::kMicrosecond);

void BM_ParseFourMiBBundle(benchmark::State& state) {
  Engine::BundleFile::Contents contents{"resources_default", {}, {}, {}};
  for (int i = 0; i < 256; ++i)
    contents.assets.push_back({"assets/plimoraresources/default/bundle/item" + std::to_string(i) + ".txt",
                               Engine::AssetKind::Text, Payload(16 << 10)});
  // The 256 payloads of 16 KiB make up the 4 MiB. Writing happens once, before the loop, so only
  // Parse is timed.
  const Engine::Bytes file = Engine::BundleFile::Write(contents);
  for (auto _ : state) benchmark::DoNotOptimize(Engine::BundleFile::Parse(file).ok());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
}
BENCHMARK(BM_ParseFourMiBBundle)->Unit(benchmark::kMicrosecond);

}  // namespace
