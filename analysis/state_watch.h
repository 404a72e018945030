#pragma once
// A copy of some bytes of the editor's state, to tell cheaply whether they
// changed since the last look: comparing them costs a pass over them, and
// only a change copies them again.

#include <cstdint>
#include <span>
#include <vector>

namespace tesk {

class StateWatch {
 public:
  using Part = std::span<const uint8_t>;

  // True on the first look, after Forget, and whenever the parts (taken in
  // order, as one run of bytes) differ from those of the last look.
  bool Changed(std::span<const Part> parts);
  void Forget();

 private:
  std::vector<uint8_t> copy_;
  bool seen_ = false;
};

// The bytes of an object or of the first count objects of an array.
template <typename T>
StateWatch::Part BytesOf(const T& object, size_t count = 1) {
  return {reinterpret_cast<const uint8_t*>(&object), sizeof(T) * count};
}

}  // namespace tesk
