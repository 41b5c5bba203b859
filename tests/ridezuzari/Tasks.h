#pragma once

// A task model over the shipped catalogue, as a host sets it up.

#include "ridezuzari/model/FfVideoModel.h"

#include "vavuridu/FfFileInputFilter.h"
#include "vavuridu/VavuriduModel.h"

#include <memory>

class FfVideoItem;

namespace fixture {

struct Tasks {
    Tasks();
    ~Tasks();

    /// The start profile of the shipped catalogue: H.264 and AAC in MP4.
    QModelIndex startProfile() const;
    /// A profile of the shipped catalogue by its id, in the "All Profiles" group.
    QModelIndex profile(int id) const;
    /// A video task of a file, made and inserted as a load would.
    FfVideoItem* addTask(const QString& path, const QModelIndex& profile = {});

    VavuriduModel catalogue;
    FfFileInputFilter filter;
    std::unique_ptr<FfVideoModel> model;
};

/// Converts every checked output of a convert list, as the progress dialog does, and says for each whether it
/// failed.
QList<bool> convertAll(FfVideoModel& model, const QList<QModelIndex>& list, double seconds);

} // namespace fixture
