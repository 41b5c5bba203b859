/*
 * Defines the column keys and the state that tree items share: check state, name, pictures and
 * play state. Changes of check and play state go to the model as a change of the name column, and
 * a check change also goes to the tree parent, which may answer by changing its own state. An item
 * stores no authoritative row, so questions about its position go to the parent. The row helpers
 * at the end pass structural changes on to the model and must enclose the change itself.
 */
#include "ridezuzari/model/items/FfVideoModelItem.h"

#include "ridezuzari/model/FfVideoModel.h"

#include "framework/ZyResourceMgr.h"

// QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for extraction, so each key is
// also the source text of its translation. Changing a text changes the key and loses its
// translations.
const char* const FfVideoModelItem::ffvideo_column_index = QT_TRANSLATE_NOOP("FfVideo_ColumnName_String", "Index");
const char* const FfVideoModelItem::ffvideo_column_name = QT_TRANSLATE_NOOP("FfVideo_ColumnName_String", "File Name");
const char* const FfVideoModelItem::ffvideo_column_resolution =
    QT_TRANSLATE_NOOP("FfVideo_ColumnName_String", "Resolution");
const char* const FfVideoModelItem::ffvideo_column_duration =
    QT_TRANSLATE_NOOP("FfVideo_ColumnName_String", "Original Length");
const char* const FfVideoModelItem::ffvideo_column_trimmed_length =
    QT_TRANSLATE_NOOP("FfVideo_ColumnName_String", "Duration");
const char* const FfVideoModelItem::ffvideo_column_profile = QT_TRANSLATE_NOOP("FfVideo_ColumnName_String", "Profile");
const char* const FfVideoModelItem::ffvideo_column_status = QT_TRANSLATE_NOOP("FfVideo_ColumnName_String", "Status");
const char* const FfVideoModelItem::ffvideo_column_output =
    QT_TRANSLATE_NOOP("FfVideo_ColumnName_String", "Output Name");
const char* const FfVideoModelItem::ffvideo_column_estimated_size =
    QT_TRANSLATE_NOOP("FfVideo_ColumnName_String", "Estimated Size");
const char* const FfVideoModelItem::ffvideo_column_filepath =
    QT_TRANSLATE_NOOP("FfVideo_ColumnName_String", "File Path");
const char* const FfVideoModelItem::ffvideo_column_operation =
    QT_TRANSLATE_NOOP("FfVideo_ColumnName_String", "Operation");
const char* const FfVideoModelItem::ffvideo_column_3dflags = QT_TRANSLATE_NOOP("FfVideo_ColumnName_String", "Type");
// Must equal the context literal in the macros above, or a lookup through this constant finds no
// translation. The macros repeat the literal because the extraction tool reads source text.
const char* const FfVideoModelItem::ffvideo_columnname_context = "FfVideo_ColumnName_String";
const char* const FfVideoModelItem::ffvideo_columntooltip_context = "FfVideo_ColumnToolTip_String";

const char* const FfVideoModelItem::ffvideo_columnname_translate[] = {ffvideo_column_index,
                                                                      ffvideo_column_name,
                                                                      ffvideo_column_resolution,
                                                                      ffvideo_column_duration,
                                                                      ffvideo_column_trimmed_length,
                                                                      ffvideo_column_profile,
                                                                      ffvideo_column_status,
                                                                      ffvideo_column_output,
                                                                      ffvideo_column_estimated_size,
                                                                      ffvideo_column_filepath,
                                                                      ffvideo_column_operation,
                                                                      ffvideo_column_3dflags,
                                                                      nullptr};

// The tooltips are the same keys, translated in their own context.
const char* const FfVideoModelItem::ffvideo_columntooltip_translate[] = {
    QT_TRANSLATE_NOOP("FfVideo_ColumnToolTip_String", "Index"),
    QT_TRANSLATE_NOOP("FfVideo_ColumnToolTip_String", "File Name"),
    QT_TRANSLATE_NOOP("FfVideo_ColumnToolTip_String", "Resolution"),
    QT_TRANSLATE_NOOP("FfVideo_ColumnToolTip_String", "Original Length"),
    QT_TRANSLATE_NOOP("FfVideo_ColumnToolTip_String", "Duration"),
    QT_TRANSLATE_NOOP("FfVideo_ColumnToolTip_String", "Profile"),
    QT_TRANSLATE_NOOP("FfVideo_ColumnToolTip_String", "Status"),
    QT_TRANSLATE_NOOP("FfVideo_ColumnToolTip_String", "Output Name"),
    QT_TRANSLATE_NOOP("FfVideo_ColumnToolTip_String", "Estimated Size"),
    QT_TRANSLATE_NOOP("FfVideo_ColumnToolTip_String", "File Path"),
    QT_TRANSLATE_NOOP("FfVideo_ColumnToolTip_String", "Operation"),
    QT_TRANSLATE_NOOP("FfVideo_ColumnToolTip_String", "Type"),
    nullptr};

// The tree parent stays null until a container takes the item, even when a QObject parent is
// given.
FfVideoModelItem::FfVideoModelItem(FfVideoModel* model, QObject* parent) : QObject(parent), m_pModel(model) {}

FfVideoModelItem::~FfVideoModelItem() = default;

bool FfVideoModelItem::isDisableAudioCanPerformed(const QModelIndex& profileIndex)
{
    // Without a model the answer is false.
    return m_pModel && m_pModel->isDisableAudioCanPerformed(profileIndex);
}

int FfVideoModelItem::index() const
{
    // The parent finds the row in its own list, so it is right even after siblings were moved.
    return m_pParentItem ? m_pParentItem->itemIndex(this) : -1;
}

void FfVideoModelItem::setIndex(int row)
{
    // Without a tree parent there is no order to change, and the call does nothing.
    if (m_pParentItem)
        m_pParentItem->setItemIndex(this, row);
}

void FfVideoModelItem::setCheckState(Qt::CheckState state)
{
    // This test also ends the exchange between parent and child: a container sets its children,
    // they report back, and a state that already holds goes no further.
    if (state == m_checkState)
        return;
    // Stored before anyone is told, because the parent reads checkState() of its children while
    // handling the report.
    m_checkState = state;
    if (m_pModel)
        m_pModel->itemDataChanged(this, ffvideo_column_name);
    if (m_pParentItem)
        m_pParentItem->onItemCheckStateChanged(this, state);
}

void FfVideoModelItem::setName(const QString& name)
{
    // Unlike a check or play state change, this notifies neither the model nor the parent.
    m_name = name;
}

QSize FfVideoModelItem::decorationSize()
{
    const double zoom = ZyResourceMgr::getZoomDPI();
    // The conversion cuts fractions off: a zoom of 1.1 gives 52.8 by 39.6 and so 52 by 39 pixels.
    return {int(48 * zoom), int(36 * zoom)};
}

QImage FfVideoModelItem::decorationThumbnail()
{
    // A picture that was set wins. The fallback is scaled on each call and not kept, so a new
    // thumbnail shows at the next request.
    if (!m_decorationThumbnail.isNull())
        return m_decorationThumbnail;
    return m_thumbnail.isNull() ? QImage()
                                : m_thumbnail.scaled(decorationSize(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void FfVideoModelItem::setDecorationThumbnail(const QImage& image)
{
    // A null image clears the picture and brings back the fallback in decorationThumbnail().
    // Others are scaled now, so a later zoom change does not resize a stored one.
    m_decorationThumbnail =
        image.isNull() ? QImage() : image.scaled(decorationSize(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void FfVideoModelItem::setDecorationThumbnailByFile(const QString& path)
{
    // A file that can't be read loads as a null image and therefore clears the picture.
    setDecorationThumbnail(QImage(path));
}

void FfVideoModelItem::setThumbnailByFile(const QString& path)
{
    setThumbnail(QImage(path));
}

void FfVideoModelItem::setPlayState(PlayState state)
{
    if (state == m_playState)
        return;
    // The name column is reported as changed, as for a check state, but the parent is not told.
    m_playState = state;
    if (m_pModel)
        m_pModel->itemDataChanged(this, ffvideo_column_name);
}

void FfVideoModelItem::modelBeginInsertRows(FfVideoModelItem* parentItem, int first, int last)
{
    // The item must have a model, for the pointer is used untested here and in the three helpers
    // below. `last` is inclusive: three items inserted at row 2 are rows 2 to 4.
    m_pModel->beginInsertItems(parentItem, first, last);
}

void FfVideoModelItem::modelEndInsertRows()
{
    m_pModel->endInsertItems();
}

void FfVideoModelItem::modelBeginRemoveRows(FfVideoModelItem* parentItem, int first, int last)
{
    // Call this while the rows are still in the list, and modelEndRemoveRows() once they are gone.
    m_pModel->beginRemoveItems(parentItem, first, last);
}

void FfVideoModelItem::modelEndRemoveRows()
{
    m_pModel->endRemoveItems();
}
