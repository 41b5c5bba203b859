/*
 * Draws one column's cells and runs the in-place rename. The editor methods serve Qt's view in
 * turn: a line edit is made, filled with the edit-role text and a validator, placed over the cell,
 * and read back into the model on commit. Painting is separate: in list mode it reads the row's
 * item directly, otherwise it leaves the cell to Qt. List painting and editor placement both shift
 * by itemOffset(index), so they move together.
 */
#include "ridezuzari/view/FfVideoItemOutputDelegate.h"

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/view/FfVideoView.h"

#include "zaruvi/Records.h"

#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>

const char* const FfVideoItemOutputDelegate::NamePattern = R"([^\?\\\/\:\"\|\*<>]{1,50})";

FfVideoItemOutputDelegate::~FfVideoItemOutputDelegate() = default;

QWidget* FfVideoItemOutputDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    return new QLineEdit(parent);
}

void FfVideoItemOutputDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = static_cast<QLineEdit*>(editor);
    line->setText(index.data(Qt::EditRole).toString());
    // The validator is a child of the line edit and is deleted with it. It matches the whole text,
    // so "clip 1" passes while "a/b" or a 51st character does not.
    line->setValidator(new QRegularExpressionValidator(QRegularExpression(NamePattern), line));
}

void FfVideoItemOutputDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const QString text = static_cast<QLineEdit*>(editor)->text().trimmed();
    // The pattern lets blanks through, so a name of three spaces passes the validator but is empty
    // once trimmed. It is dropped here and the old name stays.
    if (!text.isEmpty())
        model->setData(index, text, Qt::EditRole);
}

void FfVideoItemOutputDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                     const QModelIndex& index) const
{
    // Keeps the editor's natural height and centres it: a cell from y 100 to 147 and a height of
    // 22 give 123 - 11 = 112 as the top.
    const int height = editor->sizeHint().height();
    const int top = (option.rect.top() + option.rect.bottom()) / 2 - height / 2;
    editor->setGeometry(QRect(option.rect.left(), top, option.rect.width(), height).translated(0, itemOffset(index)));
}

void FfVideoItemOutputDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    FfVideoView* view = this->view();
    FfVideoModelItem* item = itemFromIndex(index);
    if (!isListMode() || !view->ffVideoModel() || !item) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const int offset = itemOffset(index);
    const QRect cell = option.rect;

    // Hover wins over selection when a row has both states.
    const QPixmap line = option.state & QStyle::State_MouseOver  ? view->imgItemSeperatorLineH()
                         : option.state & QStyle::State_Selected ? view->imgItemSeperatorLineS()
                                                                 : view->imgItemSeperatorLine();
    const int margin = view->ffVideoModel()->isItemFirstLevelItem(index) ? view->itemSeperatorMargin()
                                                                         : view->subItemSeperatorMargin();
    // A QRect made from two corners includes both, hence the - 1 for a width of exactly
    // line.width(). The pixmap is stretched between the margins.
    if (!line.isNull())
        painter->drawPixmap(QRect(QPoint(cell.left(), cell.top() + margin),
                                  QPoint(cell.left() + line.width() - 1, cell.bottom() - margin))
                                .translated(0, offset),
                            line);

    const QRect text =
        QRect(QPoint(cell.left() + 10, cell.top()), QPoint(cell.right() - 5, cell.bottom())).translated(0, offset);
    QStringList parts{item->columnData(FfVideoModelItem::ffvideo_column_output, Qt::DisplayRole).toString()};
    if (const COOutput* output = item->output(0, false))
        parts << QString("%1*%2").arg(output->width).arg(output->height);
    parts << item->columnData(FfVideoModelItem::ffvideo_column_trimmed_length, Qt::DisplayRole).toString();
    const QFontMetrics metrics(option.font);
    QStringList lines;
    // Each part is shortened by itself, in the middle, so that its start and end stay readable. An
    // empty part adds no line, which keeps the rest vertically centred.
    for (const QString& part : parts)
        if (!part.isEmpty())
            lines << metrics.elidedText(part, Qt::ElideMiddle, text.width());
    painter->save();
    painter->setPen(textColor(option));
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, lines.join('\n'));
    painter->restore();
}
