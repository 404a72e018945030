// The origin file of a recovery set, as a later start reads it from disk:
// an accepted origin has a path that MapPath holds, and its text as the
// autosave writes it reads back as the same origin.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/recovery_origin.h"
#include "document/document.h"
#include "support/fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tesk;
  const std::string text(reinterpret_cast<const char*>(data), size);
  MapOrigin origin;
  if (!ParseOrigin(text, origin)) return 0;
  fuzz::Require(origin.path.size() <= kMapPathCapacity && origin.untitled <= 1 &&
                    origin.extensionOffset <= kMapPathCapacity,
                "an origin the editor cannot hold was accepted");
  MapOrigin again;
  fuzz::Require(ParseOrigin(OriginText(origin), again) && again == origin,
                "an origin does not read back from its own text");
  return 0;
}
