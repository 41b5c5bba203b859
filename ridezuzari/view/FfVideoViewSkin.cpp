// The skin of the task list: decoding its properties, the default pictures of each kind of task, and list mode's own
// painting of backgrounds and branches.

#include "ridezuzari/view/FfVideoView.h"

#include "ridezuzari/model/FfVideoModel.h"

#include "framework/ZyResourceMgr.h"

#include <QHeaderView>
#include <QPainter>

namespace {

/// Loads a skin's picture file; one that doesn't load leaves the picture as it was, where Qt's own load would
/// empty it.
template <class Picture> void loadKept(Picture& picture, const QString& path)
{
    // A separate picture takes the load, and only a successful one is copied over, so a wrong path
    // in a skin never blanks what is shown now.
    Picture loaded;
    if (loaded.load(path))
        picture = loaded;
}

} // namespace

// Splits a property text at each '*' into one picture path per state. The text is kept even when
// it is rejected, while a part count outside minParts to maxParts leaves the pictures as they
// were; a maxParts of 0 sets no upper limit. With minParts 3, "a.png*b.png" changes the text
// alone.
void FfVideoView::loadSpec(ImageSpec& spec, const QString& text, int minParts, int maxParts, int loadCount)
{
    spec.text = text;
    const QStringList parts = text.split('*');
    if (parts.size() < minParts || (maxParts > 0 && parts.size() > maxParts))
        return;
    // Parts past loadCount are accepted but not loaded, and states without a part keep their
    // picture. loadCount must not exceed the size of spec.image.
    for (int i = 0; i < qMin<qsizetype>(loadCount, parts.size()); ++i)
        loadKept(spec.image[i], parts[i]);
}

void FfVideoView::setViewBgImage(const QString& text)
{
    m_viewBgImageText = text;
    loadKept(m_viewBgImage, text);
}

void FfVideoView::setViewBgBrush(const QString& text)
{
    m_viewBgBrushText = text;
    loadKept(m_viewBgBrush, text);
}

// The QRect serves as a holder of four margins, not as an area, so its width and height mean
// nothing. Text order is top, right, bottom, left, the same as imageBorderWriteHelper reads:
// "5,10,6,12" is top 5, right 10, bottom 6, left 12.
QString FfVideoView::imageBorderReadHelper(const QRect* border) const
{
    return QString("%1,%2,%3,%4").arg(border->top()).arg(border->right()).arg(border->bottom()).arg(border->left());
}

// Anything but four comma-separated parts leaves the border unchanged, whereas a part that is no
// number becomes 0.
void FfVideoView::imageBorderWriteHelper(QRect* border, const QString& text)
{
    if (text.isEmpty())
        return;
    const QStringList parts = text.split(',');
    if (parts.size() != 4)
        return;
    border->setTop(parts[0].trimmed().toInt());
    border->setRight(parts[1].trimmed().toInt());
    border->setBottom(parts[2].trimmed().toInt());
    border->setLeft(parts[3].trimmed().toInt());
}

// The pictures of each kind of task and output: the skin's, else the defaults.

namespace {

/// The skin's default picture of each kind; chapters have none.
constexpr const char* DefaultFiles[FfVideoView::ThumbKinds] = {
    "/Ridezuzari/video.png", "/Ridezuzari/audio.png", "/Ridezuzari/merge.png",
    "/Ridezuzari/trim.png",  "/Ridezuzari/merge.png", "/Ridezuzari/DVD.png",
    "/Ridezuzari/BD.png",    "/Ridezuzari/cue.png",   nullptr};

} // namespace

// Loads the default at the first request and keeps it in m_thumbs, so later calls don't touch the
// disk. The small and the large picture share one default file. A kind without a default gives a
// null image until setThumbImage loads one, and a default that fails to load is tried again at the
// next call.
QImage FfVideoView::thumbImage(Thumb kind, bool small)
{
    QImage& image = m_thumbs[kind][small];
    if (image.isNull() && DefaultFiles[kind])
        image.load(ZyResourceMgr::instance()->productResourceRoot() + DefaultFiles[kind]);
    return image;
}

// The path is recorded even if its picture doesn't load; the picture then stays as it was, and if
// that was null, thumbImage still turns to the default.
void FfVideoView::setThumbImage(Thumb kind, bool small, const QString& path)
{
    m_paths[kind][small] = path;
    loadKept(m_thumbs[kind][small], path);
}

void FfVideoView::setOutputThumbImage(OutputThumb kind, bool small, const QString& path)
{
    m_outputPaths[kind][small] = path;
    loadKept(m_outputThumbs[kind][small], path);
}

// List mode's painting.

const QPixmap& FfVideoView::rowPicture(const ImageSpec& spec, bool selected, bool hover, bool activeWindow)
{
    // Selection outranks hover. Picture 3 is for a selected row in an inactive window and gives
    // way to picture 2 when the skin has none; a missing hover picture has no such substitute, so
    // nothing is drawn for it.
    if (selected)
        return !activeWindow && !spec.image[3].isNull() ? spec.image[3] : spec.image[2];
    return hover ? spec.image[1] : spec.image[0];
}

// Compares parent and row but not column, so hovering one cell lights the whole row. Without row
// selection the answer is false for every row, and drawRow marks just the cell under the mouse.
bool FfVideoView::isHoverRow(const QModelIndex& index) const
{
    const QModelIndex hover = hoverIndex();
    return selectionBehavior() == SelectRows && hover.isValid() && hover.parent() == index.parent() &&
           hover.row() == index.row();
}

bool FfVideoView::isOpen(const QModelIndex& row) const
{
    // expandAll() marks rows without children as expanded too; they show nothing below them.
    return isExpanded(row) && m_pModel->rowCount(row) > 0;
}

// Counts the ancestors, plus one if the root is decorated: a row two levels below the top gives 3
// then, otherwise 2. drawRow multiplies this by the indentation.
int FfVideoView::levelForIndex(const QModelIndex& index) const
{
    if (!index.isValid())
        return -1;
    int level = 0;
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        ++level;
    return rootIsDecorated() ? level + 1 : level;
}

// Tells whether this is the lowest line shown below its first-level item, which is where drawRow
// closes the group. An open row has lines of its own below it, so it can't be the last; otherwise
// the row and each ancestor below the first-level item must be the last child of its parent.
bool FfVideoView::isItemVisibleGroupLastItem(const QModelIndex& index) const
{
    if (!m_pModel || !index.isValid())
        return false;
    // Children and the expanded state belong to the cell in column 0, so the walk starts there
    // whatever column was passed.
    QModelIndex row = index.sibling(index.row(), 0);
    if (isOpen(row) || !m_pModel->isItemLastChild(row))
        return false;
    for (;;) {
        const QModelIndex parent = row.parent();
        if (!parent.isValid())
            return false;
        if (m_pModel->isItemFirstLevelItem(parent))
            return true;
        if (!m_pModel->isItemLastChild(parent))
            return false;
        row = parent;
    }
}

void FfVideoView::paintEvent(QPaintEvent* event)
{
    if (m_nViewMode == ListMode) {
        // This painter must end with the block, because the tree opens its own on the same
        // viewport and a device takes one at a time. The image is stretched over the viewport,
        // then the brush picture is tiled over it, and the rows come on top.
        QPainter painter(viewport());
        const QRect area = viewport()->rect();
        if (!m_viewBgImage.isNull())
            painter.drawPixmap(area, m_viewBgImage);
        if (!m_viewBgBrush.isNull())
            painter.fillRect(area, QBrush(m_viewBgBrush));
    }
    QTreeView::paintEvent(event);
}

// Draws the picture in nine parts: corners keep their size, edges stretch in one direction and the
// centre in both. With margins of 10, a 50 x 30 picture on a 200 x 40 target has its 30 x 10
// centre stretched to 180 x 20. With all margins 0 the centre alone remains, the whole picture
// stretched.
void FfVideoView::paintItemBackground(QPainter* painter, const QRect& target, const QPixmap& pixmap,
                                      const QRect& border) const
{
    if (pixmap.isNull())
        return;
    const qreal W = pixmap.width(), H = pixmap.height();
    const qreal L = border.left(), T = border.top(), R = border.right(), B = border.bottom();
    const qreal x1 = target.left(), y1 = target.top(), x2 = target.right(), y2 = target.bottom();
    // QRect's right and bottom are the last pixels inside, hence the + 1 here and below: for a
    // target 200 wide at 0, x2 is 199 and a right margin of 10 starts at 190.
    const qreal w = x2 - x1 + 1, h = y2 - y1 + 1;
    const auto part = [&](QRectF to, QRectF from) {
        // Drops parts without an area, such as the strips of a zero margin, or the middle of a
        // target that is smaller than its margins together.
        if (to.width() > 0 && to.height() > 0 && from.width() > 0 && from.height() > 0)
            painter->drawPixmap(to, pixmap, from);
    };
    part({x1, y1, L, T}, {0, 0, L, T});
    part({x2 - R + 1, y1, R, T}, {W - R, 0, R, T});
    part({x1, y2 - B + 1, L, B}, {0, H - B, L, B});
    part({x2 - R + 1, y2 - B + 1, R, B}, {W - R, H - B, R, B});
    part({x1 + L, y1, w - L - R, T}, {L, 0, W - L - R, T});
    part({x1, y1 + T, L, h - T - B}, {0, T, L, H - T - B});
    part({x2 - R + 1, y1 + T, R, h - T - B}, {W - R, T, R, H - T - B});
    part({x1 + L, y2 - B + 1, w - L - R, B}, {L, H - B, W - L - R, B});
    part({x1 + L, y1 + T, w - L - R, h - T - B}, {L, T, W - L - R, H - T - B});
}

void FfVideoView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (m_nViewMode == ReportMode || !m_pModel) {
        QTreeView::drawRow(painter, option, index);
        return;
    }

    QStyleOptionViewItem opt = option;
    QRect row(option.rect.left(), option.rect.top() + dirtyRegionOffset().y(), option.rect.width(),
              option.rect.height());
    const bool hover = isHoverRow(index);
    const bool selected = isItemSelected(index);
    const bool activeWindow = option.state & QStyle::State_Active;

    if (m_pModel->isItemFirstLevelItem(index)) {
        // The open state is asked of column 0. An open item gets the top piece of a frame that the
        // last line of its group closes.
        const RowBackground which = isOpen(index.sibling(index.row(), 0)) ? OpenTopBg : ItemBg;
        paintItemBackground(painter, row, rowPicture(m_rowBgs[which], selected, hover, activeWindow), m_borders[which]);
    } else {
        QRect cap;
        if (isItemVisibleGroupLastItem(index)) {
            // The last line gives up its lower pixels to the closing picture. A row at 100 of
            // height 40 with a cap of 8 keeps 100 to 131, and the cap takes 132 to 139. The cap
            // must be computed first, since it is measured from the full row's bottom.
            const int capHeight = openItemBottomHeight();
            cap = QRect(row.left(), row.bottom() - capHeight + 1, row.width(), capHeight);
            row.setHeight(row.height() - capHeight);
        }
        const RowBackground which =
            m_pModel->isItemSecondLevelItem(index) && m_pModel->isItemFirstChild(index) ? FirstSubItemBg : SubItemBg;
        paintItemBackground(painter, row, rowPicture(m_rowBgs[which], selected, hover, activeWindow), m_borders[which]);
        // The closing picture belongs to the group, so it ignores hover and selection. For other
        // lines, or with a height of 0, the cap is invalid and nothing is drawn.
        if (cap.isValid())
            paintItemBackground(painter, cap, m_rowBgs[OpenBottomBg].image[0], m_borders[OpenBottomBg]);
    }

    // The cells, in visual order, as the tree lays them out, but without row panel or focus frame.
    QList<int> columns;
    for (int visual = 0; visual < header()->count(); ++visual) {
        const int logical = header()->logicalIndex(visual);
        if (!header()->isSectionHidden(logical))
            columns.append(logical);
    }
    const QModelIndex hoverCell = hoverIndex();
    const bool rowEnabled = m_pModel->flags(index) & Qt::ItemIsEnabled;
    // The position counts visible columns only, so the first one shown is the beginning even if
    // hidden ones precede it.
    for (int i = 0; i < columns.size(); ++i) {
        const int column = columns[i];
        const QModelIndex cell = m_pModel->index(index.row(), column, index.parent());
        if (!cell.isValid())
            continue;
        QStyleOptionViewItem cellOption = opt;
        cellOption.viewItemPosition = columns.size() == 1       ? QStyleOptionViewItem::OnlyOne
                                      : i == 0                  ? QStyleOptionViewItem::Beginning
                                      : i + 1 == columns.size() ? QStyleOptionViewItem::End
                                                                : QStyleOptionViewItem::Middle;
        cellOption.state.setFlag(QStyle::State_Selected, selectionModel() && selectionModel()->isSelected(cell));
        cellOption.state.setFlag(QStyle::State_MouseOver, hover || cell == hoverCell);
        cellOption.state &= ~QStyle::State_HasFocus;
        // In an enabled row, a single disabled cell gets the disabled look; cells of a disabled
        // row keep the state and palette handed in.
        if (rowEnabled) {
            if (m_pModel->flags(cell) & Qt::ItemIsEnabled) {
                cellOption.palette.setCurrentColorGroup(activeWindow ? QPalette::Active : QPalette::Inactive);
            } else {
                cellOption.palette.setCurrentColorGroup(QPalette::Disabled);
                cellOption.state &= ~QStyle::State_Enabled;
            }
        }

        QRect cellRect(columnViewportPosition(column), row.top(), header()->sectionSize(column), row.height());
        if (column == 0) {
            // The indentation is taken out of column 0: at level 2 with 20 pixels per level, the
            // branches get 40 and the content starts after them, or ends before them from right to
            // left.
            const int branchWidth = levelForIndex(index) * indentation();
            QRect branches = isRightToLeft() ? QRect(cellRect.right() - branchWidth + 1, cellRect.top(), branchWidth,
                                                     cellRect.height())
                                             : QRect(cellRect.left(), cellRect.top(), branchWidth, cellRect.height());
            painter->save();
            // A column narrower than its indentation would otherwise let the branches run into the
            // next column.
            if (cellRect.width() < branchWidth)
                painter->setClipRect(cellRect);
            drawBranches(painter, branches, index);
            painter->restore();
            if (isRightToLeft())
                cellRect.setRight(branches.left() - 1);
            else
                cellRect.setLeft(branches.right() + 1);
        }
        cellOption.rect = cellRect;
        painter->save();
        // Keeps a delegate from painting outside its cell; the restore below lifts the clip before
        // the next cell.
        painter->setClipRect(cellRect);
        itemDelegateForIndex(cell)->paint(painter, cellOption, cell);
        painter->restore();
    }
}

void FfVideoView::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (m_nViewMode == ReportMode || !m_pModel) {
        QTreeView::drawBranches(painter, rect, index);
        return;
    }
    const QModelIndex row = index.sibling(index.row(), 0);
    if (m_pModel->rowCount(row) == 0)
        return;
    const int width = indentation();
    // The rectangle spans all levels, but the sign goes only into the step next to the content: of
    // 0 to 39 with an indentation of 20, that is 20 to 39.
    const QRect area = isRightToLeft() ? QRect(rect.left(), rect.top(), width, rect.height())
                                       : QRect(rect.right() - width + 1, rect.top(), width, rect.height());
    // isExpanded is enough here, as rows without children have already returned.
    const ImageSpec& spec = isExpanded(row) ? m_branchOpen : m_branchClose;
    const QPixmap& image = isItemSelected(row) ? spec.image[2] : isHoverRow(row) ? spec.image[1] : spec.image[0];
    if (image.isNull())
        return;
    const int offset = m_pModel->isItemFirstLevelItem(row) ? m_nItemOffsetY : m_nSubItemOffsetY;
    painter->save();
    painter->setClipRect(area);
    // Centres the picture and then shifts it by the offset: 10 pixels high in an area of 30 with
    // offset 2, it starts 12 below the top. The clip cuts off what sticks out.
    painter->drawPixmap(area.left() + (area.width() - image.width()) / 2,
                        area.top() + (area.height() - image.height()) / 2 + offset, image);
    painter->restore();
}
