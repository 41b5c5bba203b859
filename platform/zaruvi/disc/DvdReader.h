#pragma once

namespace disc {

/// The DVD structure behind QFFDVDInfoWrapper.
class DvdReader {};

} // namespace disc
