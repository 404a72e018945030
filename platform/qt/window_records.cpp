/*
 * Keeps the registered classes and the existing windows in one static table and gives out pointers
 * into it. A record enters through AddRecord and leaves through RemoveRecord, while its widget
 * takes a separate way: DeleteWidgetLater hides it and puts it on the doomed list, which
 * DeleteDestroyedWidgets empties.
 */
#include "platform/qt/window_records.h"

#include <map>
#include <memory>
#include <vector>

namespace tesk::qtbackend {
namespace {

struct RecordTable {
  std::map<std::string, std::unique_ptr<RegisteredClass>> classes;
  std::map<WindowHandle, WindowRecord> records;
  WindowHandle lastHandle = 0;
  std::vector<QPointer<QWidget>> doomed;
};

RecordTable& Table() {
  static RecordTable table;
  return table;
}

}  // namespace

const RegisteredClass* FindClass(const char* name) {
  if (name == nullptr) return nullptr;
  const auto found = Table().classes.find(name);
  return found == Table().classes.end() ? nullptr : found->second.get();
}

bool AddClass(const WindowClass& settings) {
  if (settings.name == nullptr || FindClass(settings.name) != nullptr) return false;
  auto entry = std::make_unique<RegisteredClass>();
  entry->name = settings.name;
  entry->settings = settings;
  // The kept settings point at the entry's own copy of the name, so the caller's string need not
  // outlive the call.
  entry->settings.name = entry->name.c_str();
  Table().classes.emplace(entry->name, std::move(entry));
  return true;
}

WindowHandle AddRecord(WindowRecord record) {
  // Counting starts at 1, which leaves 0 free to mean no window.
  record.handle = ++Table().lastHandle;
  const WindowHandle handle = record.handle;
  Table().records.emplace(handle, std::move(record));
  return handle;
}

WindowRecord* FindRecord(WindowHandle handle) {
  const auto found = Table().records.find(handle);
  return found == Table().records.end() ? nullptr : &found->second;
}

std::vector<WindowHandle> RecordsRelatedTo(WindowHandle handle) {
  std::vector<WindowHandle> related;
  for (const auto& [key, record] : Table().records) {
    if (record.relative == handle) related.push_back(key);
  }
  return related;
}

void RemoveRecord(WindowHandle handle) {
  Table().records.erase(handle);
}

void DeleteWidgetLater(QWidget* widget) {
  if (widget == nullptr) return;
  widget->hide();
  Table().doomed.emplace_back(widget);
}

void DeleteDestroyedWidgets() {
  std::vector<QPointer<QWidget>> doomed;
  // The list is swapped out first, so a widget doomed during these deletions waits for the next
  // call. One already deleted with its parent reads as null.
  doomed.swap(Table().doomed);
  for (QPointer<QWidget>& widget : doomed) delete widget.data();
}

}  // namespace tesk::qtbackend
