/*
 * Keeps the one document state; a reset marks the map untitled again.
 */
#include "map/document.h"

namespace tesk {

DocumentState Document;

void ResetDocumentState() {
  Document = DocumentState{};
}

}  // namespace tesk
