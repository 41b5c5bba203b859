#pragma once

#include <QPointer>
#include <QTreeView>

class FfVideoModel;

/// The edit dialog's list of task names: a tree of one column, without check boxes. It takes only a task model.
class FfEditDialogVideoView : public QTreeView {
    Q_OBJECT

public:
    explicit FfEditDialogVideoView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

protected:
    // Hooks for subclasses; the tree's own handling is all they do here.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointer<FfVideoModel> m_pVideoModel;
};
