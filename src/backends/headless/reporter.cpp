/*
 * Passes the error's message through PrintableText and writes it to the error stream, keeping no
 * state between calls.
 */
#include "backends/headless/reporter.h"

#include "platform/errors/platform_error.h"
#include "platform/text/printable_text.h"

#include <cstdio>

namespace kelmo::headless {

using namespace platform;

void Reporter::Report(const PlatformError &error) {
  std::fprintf(stderr, "kelmo: %s\n", PrintableText(error.what()).c_str());
}

} // namespace kelmo::headless
