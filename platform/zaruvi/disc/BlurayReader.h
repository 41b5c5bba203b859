#pragma once

namespace disc {

/// The Blu-ray structure behind QFFBDInfoWrapper.
class BlurayReader {};

} // namespace disc
