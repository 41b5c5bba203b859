// Which tasks a batch converts, in which order, and whether it can start at all.

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/model/OutputNames.h"

#include "ridezuzari/model/FfFileCannotConvertDlg.h"

#include "framework/ZyMessageBox.h"
#include "framework/ZyProductInfo.h"
#include "zaruvi/Zaruvi.h"

#include <QScopedValueRollback>

namespace {

// Titles get their own test because a title can be converted whole or by its chapters, and the
// walks below must not take both.
bool isDvdTitle(const FfVideoModelItem* item)
{
    return item->itemType() == FfVideoModelItem::DVDTitleType;
}

} // namespace

bool FfVideoModel::canPerformConvert() const
{
    return isSubItemsNeedConvert({});
}

// Searches depth first and stops at the first task that has outputs and is ticked, even partly.
// Unticked rows are still entered, as a ticked row may lie below them. The empty index stands for
// the root.
bool FfVideoModel::isSubItemsNeedConvert(const QModelIndex& parent) const
{
    for (int row = 0; row < rowCount(parent); ++row) {
        const QModelIndex child = index(row, 0, parent);
        const FfVideoModelItem* item = itemByModelIndex(child);
        if ((item->outputCount(true) > 0 && item->checkState() != Qt::Unchecked) || isSubItemsNeedConvert(child))
            return true;
    }
    return false;
}

// Walks the whole tree without stopping at a failure, so that the dialog can list each blocked
// task. names and reasons grow together: entry 3 of one belongs to entry 3 of the other. The
// result tells whether at least one task can be converted.
bool FfVideoModel::checkSubItemConvertable(const QModelIndex& parent, QStringList& names, QStringList& reasons)
{
    bool convertible = false;
    for (int row = 0; row < rowCount(parent); ++row) {
        const QModelIndex child = index(row, 0, parent);
        FfVideoModelItem* item = itemByModelIndex(child);
        if (item->outputCount(true) > 0 && item->checkState() == Qt::Checked) {
            QString reason;
            if (item->isConvertExecutable(reason)) {
                convertible = true;
            } else {
                names.append(item->columnData(FfVideoModelItem::ffvideo_column_name, Qt::DisplayRole).toString());
                reasons.append(reason);
            }
        }
        // A title's rows are visited only when it is partly ticked, since then its chapters stand
        // for themselves. Ticked, the title was judged above as a whole; unticked, it is passed
        // over. The recursive call must not be skipped once convertible is true, or later failures
        // would be missing from the lists.
        if (!(isDvdTitle(item) && item->checkState() != Qt::PartiallyChecked) &&
            checkSubItemConvertable(child, names, reasons))
            convertible = true;
    }
    return convertible;
}

// Decides by the list of failures, not by the walk's result, so a tree with nothing ticked also
// passes.
bool FfVideoModel::isAllItemsConvertable(QWidget* parent)
{
    QStringList names, reasons;
    checkSubItemConvertable({}, names, reasons);
    if (names.isEmpty())
        return true;
    FfFileCannotConvertDlg dialog(parent);
    dialog.setFileList(names, reasons);
    dialog.exec();
    return false;
}

// Stops at the first codec that is not installed, as one is enough to ask the user. Codecs outside
// the prefixes pass without a lookup, and so does a task without an output, whose codec name is
// empty.
bool FfVideoModel::checkSubItemPlugIns(const QModelIndex& parent)
{
    static const char* const prefixes[] = {"qtv_aic",       "qtv_dv",        "qtv_prores_",      "qtv_hdv_",
                                           "qtv_xdcam_ex_", "qtv_xdcam_hd_", "qtv_xdcam_hd422_", "qtv_imx_"};
    for (int row = 0; row < rowCount(parent); ++row) {
        const QModelIndex child = index(row, 0, parent);
        FfVideoModelItem* item = itemByModelIndex(child);
        if (item->outputCount(true) > 0 && item->checkState() == Qt::Checked) {
            const COOutput* output = item->output(0, true);
            const QString codec = output ? record::text(output->videoCodec) : QString();
            for (const char* prefix : prefixes) {
                // The prefixes end in an underscore where names are close: "qtv_xdcam_hd_" does
                // not match a name that begins with "qtv_xdcam_hd422_", hence the separate
                // entries.
                if (codec.startsWith(QLatin1String(prefix))) {
                    if (!Zaruvi::isCPVideoCodecExist(codec))
                        return false;
                    break;
                }
            }
        }
        if (!(isDvdTitle(item) && item->checkState() != Qt::PartiallyChecked) && !checkSubItemPlugIns(child))
            return false;
    }
    return true;
}

bool FfVideoModel::isAllPlugInsCheckOK(QWidget* parent)
{
    if (checkSubItemPlugIns({}))
        return true;
    // The address is placed in markup, both as link target and as text, so it is escaped below to
    // keep characters such as & from breaking the message.
    const QString address = ZyProductInfo::instance()->extendParam("proAppsCodecsUrl", "");
    const QString text =
        tr("The selected profile in the group of Final Cut Pro requires FCP 6(or above version) installed, otherwise "
           "the converted files will have audio only without image. If you have installed FCP X and still appear "
           "this message, you need to install the ProAppsQTCodecs.dmg. Please download from:") +
        QString(" <a href=\"%1\">%1</a><br>").arg(address.toHtmlEscaped()) + tr("Are you sure to continue converting?");
    return ZyMessageBox::question(parent, tr("Conversion"), text, ZyMessageBox::Yes | ZyMessageBox::No,
                                  ZyMessageBox::No, ZyMessageBox::Cancel) == ZyMessageBox::Yes;
}

// Adds to list and totalSeconds without resetting them. If it returns false, list may already hold
// the tasks prepared before the failure.
bool FfVideoModel::createConvertItemList(QList<QModelIndex>& list, double& totalSeconds, QWidget* parent,
                                         const QString& outputFolder)
{
    setGlobalOutputConflictMethod(false, false);
    // No two outputs of one batch write one file, whatever their names say.
    // What every output looks up is gathered once, so that a long list costs each output the same.
    for (const QString& name : outputFileNames())
        ++m_batchNames[OutputNames::key(name)];
    m_batchSources = sourceIdentities();
    // The flag holds only while this function runs and then returns to its former value. The
    // lookups are cleared after the walk whether it succeeded or not, so that no batch sees names
    // or paths of the one before.
    const QScopedValueRollback listing(m_listingBatch, true);
    const bool listed = createConvertSubItemList({}, list, totalSeconds, parent, outputFolder);
    m_batchOutputPaths.clear();
    m_batchNames.clear();
    m_renameNumbers.clear();
    m_batchSources.clear();
    return listed;
}

// Lists tasks in tree order, a task before the rows below it. A refusal by prepareConvert ends the
// whole walk, as each level passes the false upwards.
bool FfVideoModel::createConvertSubItemList(const QModelIndex& parentIndex, QList<QModelIndex>& list,
                                            double& totalSeconds, QWidget* parent, const QString& outputFolder)
{
    for (int row = 0; row < rowCount(parentIndex); ++row) {
        const QModelIndex child = index(row, 0, parentIndex);
        FfVideoModelItem* item = itemByModelIndex(child);
        const Qt::CheckState state = item->checkState();
        const int type = item->itemType();
        // For a title with five chapters: ticked, the title is listed and its rows are not walked;
        // partly ticked, the title is skipped and its ticked chapters are listed; unticked,
        // nothing is listed.
        bool walkRows = !(isDvdTitle(item) && state == Qt::Unchecked);
        // The rows of an outputs container are outputs of the task listed already, not tasks of their own.
        if (type == FfVideoModelItem::MediaOutputContainerType)
            continue;
        if (item->outputCount(true) > 0 && state != Qt::Unchecked &&
            !(isDvdTitle(item) && state == Qt::PartiallyChecked)) {
            if (!item->prepareConvert(outputFolder, parent))
                return false;
            list.append(child);
            // Each output is a conversion of its own, so a task of 120 seconds with 3 outputs adds
            // 360.
            totalSeconds += item->outputCount(true) * item->calcConvertTime();
            // The listed title or chapter already covers what lies below it; walking on would list
            // the same content twice.
            if (type == FfVideoModelItem::DVDTitleType || type == FfVideoModelItem::DVDChapterType)
                walkRows = false;
        }
        if (walkRows && !createConvertSubItemList(child, list, totalSeconds, parent, outputFolder))
            return false;
    }
    return true;
}
