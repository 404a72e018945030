// tesk-manpage TEMPLATE OUT: writes the editor's manual page (scdoc) from
// its template, with the parts that the program itself knows put in place
// of two lines: "@MENU@" becomes the menu, popup by popup, from the menu
// resource, and "@KEYS_AND_MOUSE@" the table that Help > Keyboard and Mouse
// shows. So the page says what the editor does; a test compares it with the
// README's table.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "app/key_command_table.h"
#include "app/resources.h"
#include "platform/resource_templates.h"

namespace tesk {
namespace {

// scdoc's own signs in running text are escaped.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '*' || c == '_' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

// A menu item's text as the menu shows it: no mnemonic mark, no "...", the
// shortcut behind it in brackets ("Save Map As (Ctrl+Shift+S)").
std::string ItemText(std::string_view text) {
  std::string name, shortcut;
  const size_t tab = text.find('\t');
  for (const char c : text.substr(0, tab)) {
    if (c != '&') name += c;
  }
  if (name.ends_with("...")) name.resize(name.size() - 3);
  if (tab != std::string_view::npos) shortcut = " (" + std::string(text.substr(tab + 1)) + ")";
  return name + shortcut;
}

std::string MenuSection() {
  std::string out;
  for (const MenuPopupTemplate& popup : kMainMenu.popups) {
    out += "- *" + Escaped(ItemText(popup.text)) + "*:";
    const char* separator = " ";
    for (const MenuItemTemplate& item : popup.items) {
      if (item.id == kMenuSeparator) continue;
      out += separator + Escaped(ItemText(item.text));
      separator = ", ";
    }
    out += "\n";
  }
  return out;
}

std::string KeysSection() {
  std::string out;
  for (const KeyCommandHelp& command : KeyCommandTable()) {
    out += "*" + Escaped(command.input) + "* (" + Escaped(command.modes) + ")\n\t" +
           Escaped(command.action) + "\n\n";
  }
  return out;
}

}  // namespace
}  // namespace tesk

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tesk-manpage TEMPLATE OUT\n");
    return 64;
  }
  std::ifstream in(argv[1]);
  std::ostringstream page;
  bool menu = false, keys = false;
  for (std::string line; std::getline(in, line);) {
    if (line == "@MENU@") {
      page << tesk::MenuSection();
      menu = true;
    } else if (line == "@KEYS_AND_MOUSE@") {
      page << tesk::KeysSection();
      keys = true;
    } else {
      page << line << "\n";
    }
  }
  if (!in.eof() || !menu || !keys) {
    std::fprintf(stderr, "tesk-manpage: %s is no template with @MENU@ and @KEYS_AND_MOUSE@\n",
                 argv[1]);
    return 1;
  }
  std::ofstream out(argv[2]);
  out << page.str();
  return out.flush() ? 0 : 1;
}
