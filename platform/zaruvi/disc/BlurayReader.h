#pragma once

#include "zaruvi/disc/Bluray.h"

#include <atomic>
#include <vector>

namespace disc {

/// A playlist opened through QFFBDInfoWrapper; its handle is its address.
struct BlurayPlaylist {
    PlaylistInfoPtr info;
    QList<BlurayStream> streams;
};

/// The state behind QFFBDInfoWrapper.
struct BlurayReader {
    BlurayPtr disc;
    QString root;
    QStringList playlists; ///< File names, in the disc's order.
    std::vector<std::unique_ptr<BlurayPlaylist>> opened;
    /// Of the current stream file; empty when none is open.
    QList<BlurayStream> fileStreams;
    /// Set from any thread: a disc being opened gives up.
    std::atomic_bool canceled{false};
};

} // namespace disc
