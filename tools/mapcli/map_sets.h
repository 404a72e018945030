#pragma once
// Where analyze, diff and dump get their maps from, in one place: a set
// opened as the editor's Open opens it into the editor's start-up map, and
// one file of a set decoded as the editor's reader decodes it, alone.

#include <string>
#include <string_view>

#include "core/map_data.h"

namespace tesk::mapcli {

// Makes map the editor's start-up map (after loading the display and the
// artwork, withArtwork) and opens into it the set that argument (bytes)
// belongs to; what the editor's message box would say of the open is
// printed as warnings. kExitOk, with the absolute path in path; otherwise
// the exit status (kExitUnreadable too when no file of the set could be
// read), the reason printed.
int OpenSetFromStartup(MapData& map, const std::string& argument, bool withArtwork,
                       std::string& path);

// Reads one file of a set into map, the editor's start-up map: as many of its
// bytes as the editor's reader of its extension (which names the kind of
// file) reads, decoded by that reader's decoder, and no other file.
// kExitOk, with the extension and the absolute path; kExitUsage for a name
// without one of the five extensions, kExitUnreadable for a file that cannot
// be opened or is no regular file. What the decoder could not take as the
// file says is named as a warning.
int ReadOneSetFile(MapData& map, const std::string& file, std::string& path,
                   std::string_view& extension);

}  // namespace tesk::mapcli
