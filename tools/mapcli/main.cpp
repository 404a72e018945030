// tesk-map: the map file sets of the Tesk Map Editor on the command line.
#include <QCoreApplication>

#include "render/fatal_failure.h"
#include "tools/mapcli/argument_bytes.h"
#include "tools/mapcli/cli_output.h"
#include "tools/mapcli/commands.h"
#include "tools/mapcli/display_report.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QCoreApplication::setApplicationName("tesk-map");
  QCoreApplication::setApplicationVersion(TESK_VERSION);
  tesk::mapcli::RouteMessageBoxesToStandardError();
  tesk::SetFatalFailureHandler(&tesk::mapcli::EndOnFailedDrawing);
  // The arguments as bytes, not as QCoreApplication::arguments() decodes them.
  return tesk::mapcli::RunCommandLine(tesk::mapcli::ArgumentList(argc, argv));
}
