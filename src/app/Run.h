#pragma once
// The whole program behind main(), callable from tests.

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

/// Exit codes: 0 done, 2 bad input (options, script, data, no display), 3 frame limit.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
