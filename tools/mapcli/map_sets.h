#pragma once
// Where analyze, diff and dump get their maps from, in one place: a set
// opened as the editor's Open opens it, from the editor's start-up state,
// and one file of a set decoded as the editor's reader decodes it, alone.

#include <QString>
#include <string>
#include <string_view>

namespace tesk::mapcli {

// Puts the editor back to its start-up state (without or with the display
// and the artwork) and opens the set that map belongs to; the files of the
// set that were not read whole are named as warnings. kExitOk, with the
// absolute path in path; otherwise the exit status, the reason printed.
int OpenSetFromStartup(const QString& map, bool withArtwork, std::string& path);

// Reads one file of a set into a map in its start-up state: as many of its
// bytes as the editor's reader of its extension (which names the kind of
// file) reads, decoded by that reader's decoder, and no other file.
// kExitOk, with the extension and the absolute path; kExitUsage for a name
// without one of the five extensions, kExitUnreadable for a file that cannot
// be opened. What the decoder could not take as the file says is named as a
// warning.
int ReadOneSetFile(const QString& file, std::string& path, std::string_view& extension);

}  // namespace tesk::mapcli
