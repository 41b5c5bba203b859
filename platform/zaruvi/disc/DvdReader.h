#pragma once

#include "zaruvi/disc/Dvd.h"

#include <atomic>

namespace disc {

/// The state behind QFFDVDInfoWrapper: the opened disc and the titles of its current title set.
struct DvdReader {
    std::unique_ptr<DvdDisc> disc;
    int parseMode = 1;
    /// Of the current title set, as the parse mode lists them.
    QList<DvdTitle> titles;
    /// Of the title sets loaded before, for leaving out duplicates.
    QList<DvdTitle> seen;
    /// Set from any thread.
    std::atomic_bool canceled{false};
};

} // namespace disc
