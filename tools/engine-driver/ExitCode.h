#pragma once

namespace driver {

/// What the driver's process ends with.
enum ExitCode { Succeeded = 0, Failed = 1, WrongUsage = 2 };

} // namespace driver
