#pragma once

// A host program's window around the task list, wired as docs/hosting.md shows.

#include "ridezuzari/Tasks.h"
#include "ridezuzari/view/FfVideoView.h"

#include <QPoint>

class FfVideoItem;

namespace fixture {

/// Loads the default skin before anything is built, so that the view is polished with it.
struct Skinned {
    Skinned();
};

struct Host : Skinned {
    Host();
    ~Host();

    /// Loads files as a drop would and waits until the tasks are there.
    void load(const QStringList& paths);
    /// The centre of a row's cell in a column, in viewport coordinates.
    QPoint cellCentre(const QModelIndex& row, const char* key) const;
    QModelIndex row(int top, int child = -1) const;
    /// Waits out the row buttons' delay.
    static void waitForRowButton();

    Tasks tasks;
    FfVideoView view;
};

} // namespace fixture
