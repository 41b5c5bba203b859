// The task list's two modes and its column layout: fixed widths in list mode, and in report mode the order and
// widths that the user gave, kept in proportion as the view resizes.

#include "ridezuzari/view/FfVideoView.h"

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/view/FfCheckBoxHeaderView.h"
#include "ridezuzari/view/FfVideoItemInputDelegate.h"
#include "ridezuzari/view/ViewLog.h"

#include "framework/ZyResourceMgr.h"

#include <QScopedValueRollback>

// The threshold is info, so the column dumps below, logged at debug level, stay silent until a
// logging rule enables them.
Q_LOGGING_CATEGORY(lcViewLayout, "vuridod.view.layout", QtInfoMsg)

namespace {

using Item = FfVideoModelItem;

} // namespace

// The initial mode is 0, neither of the two, so the first call goes through whichever mode it asks
// for.
void FfVideoView::setViewMode(ViewMode mode)
{
    if (mode == m_nViewMode || (mode != ListMode && mode != ReportMode))
        return;
    // Saves while the header still has the report columns and `m_nViewMode` still says ReportMode;
    // saveReportViewState() does nothing in another mode.
    if (m_nViewMode == ReportMode)
        saveReportViewState();
    changeShowViewMode(mode);
    m_nViewMode = mode;
    // The rows' heights differ by mode: one layout takes them all, rather than one per row.
    scheduleDelayedItemsLayout();
}

void FfVideoView::changeShowViewMode(ViewMode mode)
{
    {
        QScopedValueRollback guard(m_bLayoutSignals, false);
        m_pHeader->setVisible(mode == ReportMode);
    }
    // Without a model no column key can be resolved, so just the header's visibility changes;
    // setViewMode() still records the mode.
    if (!m_pModel) {
        viewport()->update();
        return;
    }

    const auto column = [this](const char* key) { return m_pModel->keyColumn(key); };
    {
        QScopedValueRollback guard(m_bLayoutSignals, false);
        if (mode == ListMode) {
            setColumnHidden(column(Item::ffvideo_column_duration), true);
            setColumnHidden(column(Item::ffvideo_column_trimmed_length), true);
            setColumnHidden(column(Item::ffvideo_column_operation), false);
            const char* order[] = {Item::ffvideo_column_name, Item::ffvideo_column_output, Item::ffvideo_column_3dflags,
                                   Item::ffvideo_column_profile, Item::ffvideo_column_operation};
            // Fills the positions from the left. The columns already placed occupy the positions
            // before this one, so a move takes its section from further right and leaves them
            // alone.
            for (int position = 0; position < 5; ++position) {
                const int from = m_pHeader->visualIndex(column(order[position]));
                if (from != position)
                    m_pHeader->moveSection(from, position);
            }
        } else {
            setColumnHidden(column(Item::ffvideo_column_duration), true);
            setColumnHidden(column(Item::ffvideo_column_operation), true);
            setColumnHidden(column(Item::ffvideo_column_trimmed_length), false);
        }
    }
    if (mode == ListMode)
        resizeListView();
    else
        restoreReportViewState();
    viewport()->update();
}

void FfVideoView::resizeListView()
{
    QScopedValueRollback guard(m_bLayoutSignals, false);
    if (!m_pModel)
        return;
    // The name column takes the remainder, so the five widths add up to the viewport's. With zoom
    // 1, indentation 20 and a viewport of 1000: operation 36, profile 82, type 50, output (1000 -
    // 145 - 168) / 2 = 343, name 489.
    const double zoom = ZyResourceMgr::getZoomDPI();
    const int operation = int(16 * zoom + 20);
    const int profile = int(72 * zoom + 10);
    const int type = int(40 * zoom + 10);
    const int width = viewport()->width();
    const int output = (width - int(indentation() + 125 * zoom) - operation - profile - type) / 2;
    const int name = width - output - operation - profile - type;

    setColumnWidth(m_pModel->keyColumn(Item::ffvideo_column_name), name);
    setColumnWidth(m_pModel->keyColumn(Item::ffvideo_column_output), output);
    setColumnWidth(m_pModel->keyColumn(Item::ffvideo_column_3dflags), type);
    setColumnWidth(m_pModel->keyColumn(Item::ffvideo_column_profile), profile);
    setColumnWidth(m_pModel->keyColumn(Item::ffvideo_column_operation), operation);
}

// Appends to the layout, so it expects an empty one. The weights count as ratios of their sum, 57:
// a viewport of 1140 gives 400, 120, 320, 240 and 60.
void FfVideoView::initReportViewState()
{
    if (!m_pModel)
        return;
    const QPair<const char*, int> weights[] = {{Item::ffvideo_column_name, 20},
                                               {Item::ffvideo_column_trimmed_length, 6},
                                               {Item::ffvideo_column_profile, 16},
                                               {Item::ffvideo_column_output, 12},
                                               {Item::ffvideo_column_3dflags, 3}};
    for (const auto& [key, weight] : weights)
        m_reportLayout.append({m_pModel->keyColumn(key), weight});
}

void FfVideoView::saveReportViewState()
{
    if (m_nViewMode != ReportMode)
        return;
    // If there is no header, the layout stays empty, and the next restore falls back to the
    // default weights.
    m_reportLayout.clear();
    if (!m_pHeader)
        return;
    qCDebug(lcViewLayout) << "saveReportViewState:";
    // Reads positions from the front, which relies on the hidden sections lying behind the shown
    // ones.
    const int shown = m_pHeader->count() - m_pHeader->hiddenSectionCount();
    for (int position = 0; position < shown; ++position) {
        const int column = m_pHeader->logicalIndex(position);
        const int width = m_pHeader->sectionSize(column);
        m_reportLayout.append({column, width});
        qCDebug(lcViewLayout, "%d: %d,%d", position, column, width);
    }
}

void FfVideoView::restoreReportViewState()
{
    if (!m_pModel)
        return;
    if (m_reportLayout.isEmpty())
        initReportViewState();
    int sum = 0;
    for (const auto& entry : m_reportLayout)
        sum += entry.second;
    if (!m_pHeader || sum <= 0)
        return;

    // Keeps these resizes from being saved as the user's, so later resizes scale from the same
    // stored widths and rounding doesn't build up.
    QScopedValueRollback guard(m_bLayoutSignals, false);
    qCDebug(lcViewLayout) << "restoreReportViewState:";
    const int width = viewport()->width();
    int given = 0;
    for (int i = 0; i < m_reportLayout.size(); ++i) {
        const auto [column, value] = m_reportLayout[i];
        const int from = m_pHeader->visualIndex(column);
        if (from != i)
            m_pHeader->moveSection(from, i);
        // The last column takes what the truncated shares leave over. No column goes below its
        // stored value: 300 and 200 become 600 and 400 in a viewport of 1000, but in one of 400
        // they stay 300 and 200 and overflow it.
        int size = i + 1 == m_reportLayout.size() ? width - given : int(double(value) * width / sum);
        size = qMax(size, value);
        m_pHeader->resizeSection(column, size);
        given += size;
        qCDebug(lcViewLayout, "%d: %d,%d", i, column, size);
    }
}

void FfVideoView::onHeaderSectionResized(int, int, int)
{
    if (m_bLayoutSignals && m_nViewMode == ReportMode)
        saveReportViewState();
}

void FfVideoView::resizeEvent(QResizeEvent* event)
{
    {
        // The base class may resize header sections while it handles the event; those must not
        // pass for the user's.
        QScopedValueRollback guard(m_bLayoutSignals, false);
        QTreeView::resizeEvent(event);
    }
    // Compares the view's own size, not the viewport's: in report mode a change of the viewport
    // alone, as when a scroll bar appears, leaves the columns as they are, while list mode refits
    // them on every event.
    const bool changed = size() != m_lastSize;
    m_lastSize = size();
    if (m_nViewMode == ListMode)
        resizeListView();
    else if (changed)
        restoreReportViewState();
}
