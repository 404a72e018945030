#pragma once
// The map-file fixture on the editor's own map: the File menu's commands
// read into and write from the document's map, and the state between tests
// is the whole editor's at start-up.

#include "../document/map_files_fixture.h"
#include "app/document_map.h"
#include "app/startup_state.h"

namespace tesk {

class EditorMapFilesTest : public MapFilesTest {
 protected:
  EditorMapFilesTest() : MapFilesTest(DocumentMap) {}
  void ResetToStartup() override { ResetEditorToStartupState(); }
};

}  // namespace tesk
