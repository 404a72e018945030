#pragma once
// The one rule that says whether a file of a set counts as read as its kind:
// it exists, is a regular file, and its header's counts fit its own length,
// as they do in every file the editor writes (README "Map files"); what each
// kind's header says is the table's (document/map_file_kinds.h). It looks
// at the five files' headers and lengths only. The editor's Open uses it
// (an Open in which no file counts changes nothing; a file that does not
// count is named in the message box), and so does tesk-map (exit status 2).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "document/map_file_set.h"
#include "platform/files.h"

namespace tesk {

// What the rule looks at of one file.
struct MapFileLook {
  bool nameFits = true;  // the name fits in the 511 characters of MapPath
  FileFacts facts;
  std::array<uint8_t, kMapFileHeaderBytes> header{};  // its first bytes, as far as it has them
};
using MapSetLook = std::array<MapFileLook, kMapFileKindCount>;  // in kMapFileKinds

struct MapFileVerdict {
  bool countsAsRead = false;
  std::string reason;  // why not, for the message box
  // What a reader takes from it by its header (the map size, the number of
  // cells or records), for a file that does not count but is read anyway.
  std::string taken;
};
using MapSetVerdicts = std::array<MapFileVerdict, kMapFileKindCount>;

// Looks at the five files of the set that path names, the extension
// starting at extensionOffset; only regular files are opened.
MapSetLook LookAtMapSet(std::string_view path, uint32_t extensionOffset);
MapSetVerdicts JudgeMapSet(const MapSetLook& look);
bool AnyFileCounts(const MapSetVerdicts& verdicts);

}  // namespace tesk
