// tesk-map: the map file sets of the Tesk Map Editor on the command line.
#include <QCoreApplication>

#include "tools/mapcli/cli_output.h"
#include "tools/mapcli/commands.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QCoreApplication::setApplicationName("tesk-map");
  QCoreApplication::setApplicationVersion(TESK_VERSION);
  tesk::mapcli::RouteMessageBoxesToStandardError();
  return tesk::mapcli::RunCommandLine(QCoreApplication::arguments());
}
