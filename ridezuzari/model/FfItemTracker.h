#pragma once

#include <QModelIndex>
#include <QObject>
#include <QPointer>

class FfVideoModel;
class FfVideoModelItem;

/// Follows one task for a widget that borrows it from its model.
///
/// The task goes when its row, or a row that holds it, is about to be removed, when a reset of the model leaves it
/// out, and when the task or the model is destroyed (a model's destructor frees its tasks without a row signal). The
/// tracker then lets go of both and emits lost(), once; item() and model() are null from then on, so whatever
/// reads them refuses instead of reaching a freed task.
class FfItemTracker : public QObject {
    Q_OBJECT

public:
    explicit FfItemTracker(QObject* parent = nullptr);

    /// Follows `item` within its own model; null follows nothing. Changing the task emits nothing.
    void setItem(FfVideoModelItem* item);
    FfVideoModelItem* item() const;
    FfVideoModel* model() const;

signals:
    /// The task is going or already gone: it may be freed when this arrives, so it must not be touched.
    void lost();

private:
    void onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void lose();
    void unwatch();

    QPointer<FfVideoModelItem> m_item;
    QPointer<FfVideoModel> m_model;
    bool m_bFollowing = false; ///< Both pointers are already null while the model or the task is destroyed.
};
