/*
 * Drives one edit panel from a single-selection task list, and puts the question about unsaved
 * edits in front of each way out of a task. init() fills the list and remembers the starting
 * point; postInit() follows from the event loop, loads the panel and starts listening to the
 * selection. From then on an accepted change of row releases the preview, loads the new task and
 * restarts the auto preview timer. The model is held weakly, so the methods that use it later test
 * it first.
 */
#include "ridezuzari/editing/FfVideoEditDialog.h"

#include "ridezuzari/editing/EngineLog.h"
#include "ridezuzari/editing/FfEditDialogVideoView.h"
#include "ridezuzari/editing/FfVideoEditItemDelegate.h"
#include "ridezuzari/editing/RidezuzariEx.h"
#include "ridezuzari/model/FfVideoModel.h"

#include "framework/Framework.h"
#include "framework/ZyProductInfo.h"

#include "ui_FfVideoEditDialog.h"

#include <QCloseEvent>
#include <QTimer>

FfVideoEditDialog::FfVideoEditDialog(QWidget* parent)
    : ZyDialogBase(parent), m_pUi(std::make_unique<Ui::FfVideoEditDialog>()), m_pAutoPreviewTimer(new QTimer(this))
{
    m_pUi->setupUi(this);
    Framework::customStyleNoEtchWin8(m_pUi->zyDialogExClient);
    // Nothing is edited yet; onEditSettingChanged() or a refused save() turns Apply on.
    m_pUi->btnApply->setEnabled(false);
    enginelog::open(m_logFile, "edit_log.txt");
    connect(m_pUi->btnRestoreAll, &QPushButton::clicked, this, &FfVideoEditDialog::onBtnRestoreAllClicked);
    connect(m_pUi->btnApply, &QPushButton::clicked, this, &FfVideoEditDialog::onBtnApplyClicked);
    connect(m_pUi->btnClose, &QPushButton::clicked, this, &FfVideoEditDialog::onBtnCloseClicked);
    connect(m_pUi->frmEditor, &RidezuzariEx::gotOutputLog, this, &FfVideoEditDialog::onGotOutputLog);
    connect(m_pUi->frmEditor, &RidezuzariEx::editSettingChanged, this, &FfVideoEditDialog::onEditSettingChanged);
    connect(m_pAutoPreviewTimer, &QTimer::timeout, this, &FfVideoEditDialog::onItemChangeAotuPlay);
    postCreateDerivedDialog(true, false, nullptr);
}

FfVideoEditDialog::~FfVideoEditDialog()
{
    m_logFile.close();
}

// Fails only for a null model, and then changes nothing. The index is stored as a persistent one,
// so it follows its row if the model changes before postInit() reads it.
bool FfVideoEditDialog::init(FfVideoModel* model, const QModelIndex& index, int page)
{
    if (!model)
        return false;
    m_pModel = model;
    initVideoItemView(model);
    m_initIndex = index;
    m_nInitPage = page;
    // With the dialog as receiver, the call is dropped if the dialog is destroyed before the timer
    // fires.
    QTimer::singleShot(1, this, &FfVideoEditDialog::postInit);
    return true;
}

bool FfVideoEditDialog::initVideoItemView(FfVideoModel* model)
{
    if (!model)
        return false;
    FfEditDialogVideoView& view = *m_pUi->videoItemView;
    view.setHeaderHidden(true);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    view.setModel(model);
    const int column = model->keyColumn(FfVideoModelItem::ffvideo_column_name);
    auto* delegate = new FfVideoEditItemDelegate(this);
    // The delegate's paint() draws with this view's style.
    delegate->m_pView = &view;
    view.setItemDelegateForColumn(column, delegate);
    for (int other = 0; other < model->columnCount(); ++other)
        view.setColumnHidden(other, other != column);
    // Opens exactly the top level: everything is closed first, then each root row is expanded by
    // itself.
    view.collapseAll();
    for (int row = 0; row < model->rowCount(); ++row)
        view.expand(model->index(row, 0));
    return true;
}

void FfVideoEditDialog::startAutoPreview()
{
    // Starting a running timer begins its second again, so stepping through three tasks 300 ms
    // apart gives one preview, a second after the third.
    if (ZyProductInfo::instance()->isOn("isEditDialogAutoPreview"))
        m_pAutoPreviewTimer->start(1000);
}

// Called when the panel has just taken a task or lost its own, so no edits are pending and Apply
// goes off without a check. Restore All needs a task that allows at least one of the three kinds
// of edit.
void FfVideoEditDialog::updateButtons()
{
    FfVideoModelItem* item = m_pUi->frmEditor->item();
    m_pUi->btnRestoreAll->setEnabled(item && m_pModel &&
                                     (m_pModel->is3DEditCanPerformed(item) || m_pModel->isVideoEditCanPerformed(item) ||
                                      m_pModel->isAudioEditCanPerformed(item)));
    m_pUi->btnApply->setEnabled(false);
}

void FfVideoEditDialog::postInit()
{
    if (!m_pModel)
        return;
    FfEditDialogVideoView& view = *m_pUi->videoItemView;
    view.scrollTo(m_initIndex);
    m_pUi->frmEditor->init(m_pModel->itemByModelIndex(m_initIndex));
    startAutoPreview();
    updateButtons();
    view.selectionModel()->select(m_initIndex, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Only now, so that the selection above asks nothing.
    connect(view.selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FfVideoEditDialog::onViewSelectionChanged, Qt::UniqueConnection);
    // A page the task doesn't support is skipped, and the panel stays on the page it has.
    if (m_pUi->frmEditor->isPageEnabled(m_nInitPage))
        m_pUi->frmEditor->setCurrentPage(m_nInitPage);
}

// False tells the caller to stay where it is: the selection goes back to the old row, or the
// dialog stays open.
bool FfVideoEditDialog::save()
{
    if (m_pUi->frmEditor->applyToItem())
        return true;
    // Refused: the edits stay on the panel, unsaved, and Apply stays for another try.
    m_pUi->btnApply->setEnabled(true);
    return false;
}

void FfVideoEditDialog::onViewSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // A change that only deselects, such as the clearSelection() below, has no task to load.
    if (selected.indexes().isEmpty() || !m_pModel)
        return;
    FfVideoModelItem* item = m_pModel->itemByModelIndex(selected.indexes().first());
    RidezuzariEx& editor = *m_pUi->frmEditor;
    // Putting the old row back below calls this slot again; the panel still holds that task, so
    // the nested call ends here instead of asking twice.
    if (item == editor.item())
        return;
    // Yes with a successful save and No both go on to load the new task, No dropping the edits.
    // Yes with a refused save falls into Cancel, which selects the previous row again.
    switch (querySavingModification()) {
    case QDialogButtonBox::Yes:
        if (save())
            break;
        [[fallthrough]];
    case QDialogButtonBox::Cancel: {
        QItemSelectionModel& selection = *m_pUi->videoItemView->selectionModel();
        if (deselected.indexes().isEmpty())
            selection.clearSelection();
        else
            selection.select(deselected.indexes().first(),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return;
    }
    default:
        break;
    }
    editor.stopAndReleasePreview();
    editor.init(item);
    startAutoPreview();
    updateButtons();
}

QDialogButtonBox::StandardButton FfVideoEditDialog::querySavingModification()
{
    // No changes count as No, so callers go on without a question.
    if (!m_pUi->frmEditor->isParamsChanged())
        return QDialogButtonBox::No;
    return askSaveChanges(tr("Edit"), tr("You have changed some settings, do you want to save?"));
}

void FfVideoEditDialog::onBtnApplyClicked()
{
    if (m_pUi->frmEditor->isParamsChanged() && save())
        m_pUi->btnApply->setEnabled(false);
}

void FfVideoEditDialog::onEditSettingChanged()
{
    // The panel says so also when its task went: then Restore All goes too.
    if (!m_pUi->frmEditor->item())
        updateButtons();
    else
        m_pUi->btnApply->setEnabled(m_pUi->frmEditor->isParamsChanged());
}

void FfVideoEditDialog::onBtnRestoreAllClicked()
{
    m_pUi->frmEditor->onAllSettingReset();
}

// The Close button comes here, while closing the window goes through closeEvent(); both ask the
// same question.
void FfVideoEditDialog::reject()
{
    const QDialogButtonBox::StandardButton answer = querySavingModification();
    // A refused save keeps the dialog open with the edits.
    if (answer == QDialogButtonBox::Yes && !save())
        return;
    leaveWithAnswer(answer);
}

void FfVideoEditDialog::closeEvent(QCloseEvent* event)
{
    const QDialogButtonBox::StandardButton answer = querySavingModification();
    if (answer == QDialogButtonBox::Yes && !save()) {
        // A close event arrives accepted, so returning without ignore() would still close the
        // window.
        event->ignore();
        return;
    }
    closeWithAnswer(event, answer);
}

void FfVideoEditDialog::onItemChangeAotuPlay()
{
    // The timer repeats, so without this stop the preview would start again every second.
    if (m_pAutoPreviewTimer->isActive())
        m_pAutoPreviewTimer->stop();
    m_pUi->frmEditor->startPreview();
}

void FfVideoEditDialog::onGotOutputLog(const QString& text)
{
    enginelog::append(m_logFile, text);
}

// The selected row's index in column 0, or the starting index while nothing is selected, as before
// postInit(). Invalid once the model is gone.
QModelIndex FfVideoEditDialog::lastEditItem() const
{
    const QItemSelectionModel* selection = m_pUi->videoItemView->selectionModel();
    const QModelIndexList rows = selection ? selection->selectedRows(0) : QModelIndexList();
    if (!m_pModel)
        return {};
    return rows.isEmpty() ? QModelIndex(m_initIndex) : rows.first();
}

bool FfVideoEditDialog::previewVolume(int& volume) const
{
    return m_pUi->frmEditor->previewVolume(volume);
}

void FfVideoEditDialog::setPreviewVolume(bool soundOn, int volume)
{
    m_pUi->frmEditor->setPreviewVolume(soundOn, volume);
}

int FfVideoEditDialog::showPage() const
{
    return m_pUi->frmEditor->currentPage();
}

void FfVideoEditDialog::changeEvent(QEvent* event)
{
    ZyDialogBase::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_pUi->retranslateUi(this);
}
