#pragma once

#include "framework/ZyDialogBase.h"

#include <QFile>
#include <QModelIndex>
#include <QPointer>

#include <memory>

class FfVideoModel;
class QItemSelection;
class QTimer;

namespace Ui {
class FfVideoEditDialog;
}

/// The "Edit" dialog: the tasks' names on the left, the edit panel on the right for the task chosen there.
///
/// A host calls init() with its model, the task to start with and the panel's page, and then exec(). Leaving a task
/// with unsaved changes asks whether to save them; Apply saves at once. Afterwards lastEditItem() is the task that
/// was shown last. A task or model that goes while the dialog is open leaves the panel empty: there is nothing left
/// to save, and Close just closes.
class FfVideoEditDialog : public ZyDialogBase {
    Q_OBJECT

public:
    explicit FfVideoEditDialog(QWidget* parent = nullptr);
    ~FfVideoEditDialog() override;

    bool init(FfVideoModel* model, const QModelIndex& index, int page);
    QModelIndex lastEditItem() const;
    bool previewVolume(int& volume) const;
    void setPreviewVolume(bool soundOn, int volume);
    int showPage() const;

public slots:
    void reject() override;
    void onItemChangeAotuPlay();

protected:
    bool initVideoItemView(FfVideoModel* model);
    QDialogButtonBox::StandardButton querySavingModification();
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

protected slots:
    void onViewSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void onBtnRestoreAllClicked();
    void onBtnApplyClicked();
    void onBtnCloseClicked() { reject(); }
    void postInit();
    void onGotOutputLog(const QString& text);
    void onEditSettingChanged();

private:
    /// Saves the panel's edits; a refusal keeps them as unsaved.
    bool save();
    void startAutoPreview();
    void updateButtons();

    std::unique_ptr<Ui::FfVideoEditDialog> m_pUi;
    QPointer<FfVideoModel> m_pModel;   ///< The host's; it may go while the dialog is open.
    QPersistentModelIndex m_initIndex; ///< Invalid once its task goes, also before the dialog shows it.
    int m_nInitPage = 1;
    QTimer* m_pAutoPreviewTimer;
    QFile m_logFile;
};
