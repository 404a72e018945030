/*
 * Formats a number into a stack buffer for the debug output.
 */
#include "render/error_report.h"

#include <cstdio>

#include "platform/debug_output.h"

namespace tesk {

void ReportErrorValue(uint32_t value) {
  // The longest text, "Value:4294967295", takes 17 bytes with its terminator.
  char text[24];
  const int length =
      std::snprintf(text, sizeof text, "Value:%lu", static_cast<unsigned long>(value));
  OutputDebugText({text, static_cast<size_t>(length)});
}

}  // namespace tesk
