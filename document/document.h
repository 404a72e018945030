#pragma once
// The document's file identity: the path of the map's file set, where its
// extension starts, and whether the map has a file name yet. One per
// process, on the main thread only: the file set's readers and writers
// (map_file_set.h, open_save.h) name their files by it and New Map
// (StartNewMap) makes it untitled, so those run on the main thread; the
// encoders and decoders of the files' bytes and FillNewMap never touch it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tesk {

inline constexpr std::string_view kEditorTitle = "Tesk Map Editor v0.07";

inline constexpr uint32_t kMapPathCapacity = 511;  // characters, plus a terminating zero

struct DocumentState {
  // The path the last open or save dialog returned; the file readers and
  // writers replace its extension in place, so it ends in the last one used.
  std::array<char, kMapPathCapacity + 1> MapPath{"Untitled"};
  // Offset of the extension's first character in MapPath; 0 until a file
  // has been chosen.
  uint32_t ExtensionOffset = 0;
  uint32_t UntitledFlag = 1;  // 1: the next Save asks for a file name
};

extern DocumentState Document;

void ResetDocumentState();

// MapPath up to its terminating zero.
std::string_view MapPathText();
// Stores path in MapPath; false (MapPath unchanged) if it does not fit.
bool SetMapPath(std::string_view path);
// Writes extension and a terminating zero into MapPath from ExtensionOffset
// on, behind a dot. False, with MapPath unchanged, if the name would not fit.
bool ReplaceExtension(std::string_view extension);
// MapPath as it would read with extension in place of the current one; for
// naming a file whose name did not fit.
std::string MapPathWithExtension(std::string_view extension);

// Where the extension of a chosen path starts: behind the last dot of its
// file name, or one past its end when the name has none (its files then get
// their extension behind a dot).
uint32_t ExtensionOffsetOf(std::string_view path);
// The name of one file of the set that path names, the extension starting
// at extensionOffset: as ReplaceExtension would write it.
std::string SetFileName(std::string_view path, uint32_t extensionOffset,
                        std::string_view extension);

}  // namespace tesk
