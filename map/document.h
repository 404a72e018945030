#pragma once
// The document's file identity: whether the map has a file name yet.

#include <cstdint>

namespace tesk {

struct DocumentState {
  uint32_t UntitledFlag = 1;  // 1: the next Save asks for a file name
};

extern DocumentState Document;

void ResetDocumentState();

}  // namespace tesk
