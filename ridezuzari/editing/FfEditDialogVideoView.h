#pragma once

#include <QTreeView>

class FfVideoModel;

/// The edit dialog's list of task names: a tree of one column, without check boxes. It takes only a task model.
class FfEditDialogVideoView : public QTreeView {
    Q_OBJECT

public:
    explicit FfEditDialogVideoView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

private:
    FfVideoModel* m_pVideoModel = nullptr;
};
