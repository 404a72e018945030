#include "document/document.h"

#include <algorithm>
#include <cstring>

namespace tesk {

DocumentState Document;

void ResetDocumentState() {
  Document = DocumentState{};
}

std::string_view MapPathText() {
  return {Document.MapPath.data(), std::strlen(Document.MapPath.data())};
}

bool SetMapPath(std::string_view path) {
  if (path.size() > kMapPathCapacity) return false;
  std::copy(path.begin(), path.end(), Document.MapPath.begin());
  Document.MapPath[path.size()] = '\0';
  return true;
}

bool ReplaceExtension(std::string_view extension) {
  const uint32_t offset = Document.ExtensionOffset;
  if (offset > kMapPathCapacity || extension.size() > kMapPathCapacity - offset) return false;
  // A chosen name without an extension has its offset one past its end: the
  // dot goes in front of the extension.
  if (offset > 0) Document.MapPath[offset - 1] = '.';
  std::copy(extension.begin(), extension.end(), Document.MapPath.begin() + offset);
  Document.MapPath[offset + extension.size()] = '\0';
  return true;
}

std::string MapPathWithExtension(std::string_view extension) {
  return SetFileName(MapPathText(), Document.ExtensionOffset, extension);
}

uint32_t ExtensionOffsetOf(std::string_view path) {
  // A chosen path is a Linux path: only '/' separates its folders.
  const size_t separator = path.find_last_of('/');
  const size_t fileOffset = separator == std::string_view::npos ? 0 : separator + 1;
  const size_t dot = path.find_last_of('.');
  return static_cast<uint32_t>(
      dot != std::string_view::npos && dot >= fileOffset ? dot + 1 : path.size() + 1);
}

std::string SetFileName(std::string_view path, uint32_t extensionOffset,
                        std::string_view extension) {
  std::string name(path.substr(0, extensionOffset > 0 ? extensionOffset - 1 : 0));
  if (extensionOffset > 0) name += '.';
  name += extension;
  return name;
}

}  // namespace tesk
