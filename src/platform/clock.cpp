#include "platform/platform.h"

namespace sl::platform {

namespace {
TimeSource g_clock = nullptr;  // null: the system clock
}  // namespace

std::time_t now() { return g_clock != nullptr ? g_clock() : std::time(nullptr); }

void set_clock(TimeSource source) { g_clock = source; }

}  // namespace sl::platform
