#pragma once
// "Value:" and a number in unsigned decimal to the debug output, for error
// codes and header values.

#include <cstdint>

namespace tesk {

void ReportErrorValue(uint32_t value);

}  // namespace tesk
