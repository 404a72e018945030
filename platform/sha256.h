#pragma once
// SHA-256 (FIPS 180-4), for telling whether a file holds exactly the bytes
// that were written to it: the journal of a set of files records the hash of
// every file a commit makes and replaces (platform/file_set.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tesk {

using Sha256Digest = std::array<uint8_t, 32>;

class Sha256 {
 public:
  Sha256();
  void Add(std::span<const uint8_t> bytes);
  // The digest of everything added; the object is spent afterwards.
  Sha256Digest Finish();

 private:
  void Compress(const uint8_t* block);

  std::array<uint32_t, 8> state_;
  std::array<uint8_t, 64> block_{};
  size_t blockUsed_ = 0;
  uint64_t totalBytes_ = 0;
};

Sha256Digest Sha256Of(std::span<const uint8_t> bytes);

}  // namespace tesk
