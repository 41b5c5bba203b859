#pragma once

// A host program's window around the task list, wired as docs/hosting.md shows.

#include "ridezuzari/Tasks.h"
#include "ridezuzari/view/FfVideoPlayer.h"
#include "ridezuzari/view/FfVideoView.h"

#include <QImage>
#include <QPoint>
#include <QStyleOptionViewItem>

class FfVideoItem;

namespace fixture {

/// Saves a picture where VURIDOD_VIEW_SHOTS names a folder, for looking at.
void keep(const QImage& image, const QString& name);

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
    /// The option with which the view lays out a cell.
    QStyleOptionViewItem cellOption(const QModelIndex& cell) const;
    /// The check box of a row's "File Name" cell, in viewport coordinates.
    QRect checkBox(const QModelIndex& row) const;
    /// The play or pause button over a row's thumbnail.
    QRect playButton(const QModelIndex& row) const;
    /// A row button of list mode's "Operation" cell; invalid when the row doesn't offer it.
    QRect rowButton(const QModelIndex& row, int button) const;
    /// Drops files on the view as a file manager would.
    void drop(const QStringList& paths);
    /// Waits out the row buttons' delay.
    static void waitForRowButton();

    Tasks tasks;
    FfVideoView view;
    FfVideoPlayer player;
};

} // namespace fixture
