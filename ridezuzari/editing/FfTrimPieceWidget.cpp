/*
 * Shows one segment and lets its start, end and length be edited in whole seconds. m_nStart and
 * m_nEnd hold the segment; the labels, the time editors and the slider are filled from them. An
 * edit by the user passes through the editor's slot, which applies the limits, stores the value,
 * refreshes the displays and emits trimStartChanged or trimEndChanged. Values from the dialog are
 * stored and shown without a signal. In both directions the field must be set before the editor,
 * or the editor's own timeChanged would be taken for a new edit.
 */
#include "ridezuzari/editing/FfTrimPieceWidget.h"

#include "ridezuzari/model/items/FfVideoModelItem.h"

#include "ui_FfTrimPieceWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Counts from midnight, so 3725 becomes 01:02:05. Together with secondsOf it is exact from 0 to
// 86399, as QTime starts again after a day.
QTime timeOf(int seconds)
{
    return QTime(0, 0).addSecs(seconds);
}

int secondsOf(const QTime& time)
{
    return QTime(0, 0).secsTo(time);
}

} // namespace

FfTrimPieceWidget::FfTrimPieceWidget(QWidget* parent) : QFrame(parent), m_pUi(std::make_unique<Ui::FfTrimPieceWidget>())
{
    m_pUi->setupUi(this);
    for (ZyAutoTimeEidt* editor : {m_pUi->tmTrimStart, m_pUi->tmTrimEnd, m_pUi->tmTrimDuration}) {
        editor->setDisplayFormat("hh:mm:ss");
        editor->setCurrentSection(QDateTimeEdit::SecondSection);
        editor->setContextMenuPolicy(Qt::PreventContextMenu);
        // The editors stay hidden until setEditable shows them on the current row.
        editor->hide();
        editor->installEventFilter(this);
    }
    m_pUi->sliderTrimRange->setTrimRangeShowOnly(true);
    // The slider only displays the range, but a press on it still has to select the row;
    // eventFilter sees to that.
    m_pUi->sliderTrimRange->installEventFilter(this);
    m_pUi->labelThumbnail->installEventFilter(this);
    connect(m_pUi->tmTrimStart, &QTimeEdit::timeChanged, this, &FfTrimPieceWidget::onTimeTrimStartChanged);
    connect(m_pUi->tmTrimEnd, &QTimeEdit::timeChanged, this, &FfTrimPieceWidget::onTimeTrimEndChanged);
    connect(m_pUi->tmTrimDuration, &QTimeEdit::timeChanged, this, &FfTrimPieceWidget::onTimeTrimDurationChanged);
}

FfTrimPieceWidget::~FfTrimPieceWidget() = default;

FfVideoModelItem* FfTrimPieceWidget::pieceItem() const
{
    return m_pPiece;
}

bool FfTrimPieceWidget::setPiece(const QString& name, int maxLength, int start, int end, int minLength,
                                 FfVideoModelItem* piece)
{
    m_pUi->labelName->setText(name);
    // All fields are stored before the editors are touched, because the editors' slots compare
    // against them.
    m_nMaxLength = maxLength;
    m_nStart = start;
    m_nEnd = end;
    m_nMinLength = minLength;
    m_pPiece = piece;
    for (ZyAutoTimeEidt* editor : {m_pUi->tmTrimStart, m_pUi->tmTrimEnd, m_pUi->tmTrimDuration})
        editor->setTimeRange(QTime(0, 0), timeOf(maxLength));
    m_pUi->sliderTrimRange->setRange(0, maxLength);
    m_pUi->sliderTrimRange->setUsableRange(start, end);
    updateStartDisplay();
    updateEndDisplay();
    return true;
}

void FfTrimPieceWidget::setName(const QString& name)
{
    m_pUi->labelName->setText(name);
}

bool FfTrimPieceWidget::setThumbnail(const QImage& image, bool valid)
{
    m_thumbnail = image;
    // False marks a placeholder, which retrieveThumbnailFromOtherPiece passes over.
    m_bThumbnailValid = valid;
    update();
    m_pUi->labelThumbnail->update();
    return true;
}

// Swaps labels and editors. Both are kept filled all the time, so nothing has to be copied when
// they change places.
void FfTrimPieceWidget::setEditable(bool editing)
{
    m_pUi->labelPieceTrimStart->setVisible(!editing);
    m_pUi->labelPieceTrimEnd->setVisible(!editing);
    m_pUi->labelPieceTrimDuration->setVisible(!editing);
    m_pUi->tmTrimStart->setVisible(editing);
    m_pUi->tmTrimEnd->setVisible(editing);
    m_pUi->tmTrimDuration->setVisible(editing);
}

// Either end changes the length, so both displays call this. The length editor's slot then finds
// that start plus length is the end already and returns.
void FfTrimPieceWidget::updateDuration()
{
    const QTime duration = timeOf(m_nEnd - m_nStart);
    m_pUi->labelPieceTrimDuration->setText(duration.toString("hh:mm:ss"));
    m_pUi->tmTrimDuration->setTime(duration);
}

void FfTrimPieceWidget::updateStartDisplay()
{
    const QTime start = timeOf(m_nStart);
    m_pUi->labelPieceTrimStart->setText(start.toString("hh:mm:ss"));
    m_pUi->tmTrimStart->setTime(start);
    updateDuration();
    m_pUi->sliderTrimRange->setMinUsablePos(m_nStart);
}

void FfTrimPieceWidget::updateEndDisplay()
{
    const QTime end = timeOf(m_nEnd);
    m_pUi->labelPieceTrimEnd->setText(end.toString("hh:mm:ss"));
    m_pUi->tmTrimEnd->setTime(end);
    updateDuration();
    m_pUi->sliderTrimRange->setMaxUsablePos(m_nEnd);
}

// The editors' changes come back here also when the displays set them; those end at the first test.

void FfTrimPieceWidget::onTimeTrimStartChanged(const QTime& time)
{
    const int t = secondsOf(time);
    if (t == m_nStart)
        return;
    // Too late a start is corrected in the editor only. For a row from 10 to 20 with a shortest
    // length of 1, entering 20 sets the editor to 19, and that change calls this slot again, which
    // then stores and emits 19.
    if (t > m_nEnd - m_nMinLength) {
        m_pUi->tmTrimStart->setTime(timeOf(m_nEnd - m_nMinLength));
        return;
    }
    m_nStart = t;
    updateStartDisplay();
    emit trimStartChanged(t);
}

void FfTrimPieceWidget::onTimeTrimEndChanged(const QTime& time)
{
    const int t = secondsOf(time);
    if (t == m_nEnd)
        return;
    // The same from the other side: an end of 10 becomes 11 and comes back here to be stored.
    if (t - m_nMinLength < m_nStart) {
        m_pUi->tmTrimEnd->setTime(timeOf(m_nStart + m_nMinLength));
        return;
    }
    m_nEnd = t;
    updateEndDisplay();
    emit trimEndChanged(t);
}

// A new length keeps the start and moves the end. It is handed to the end editor, whose slot
// stores and emits it. With a start of 10 and a source of 60, a length of 55 would end at 65, so
// the editor is set to 50, and the repeated call sets the end to 60.
void FfTrimPieceWidget::onTimeTrimDurationChanged(const QTime& time)
{
    const int d = secondsOf(time);
    if (m_nStart + d == m_nEnd)
        return;
    if (d < m_nMinLength)
        m_pUi->tmTrimDuration->setTime(timeOf(m_nMinLength));
    else if (m_nStart + d > m_nMaxLength)
        m_pUi->tmTrimDuration->setTime(timeOf(m_nMaxLength - m_nStart));
    else
        m_pUi->tmTrimEnd->setTime(timeOf(m_nStart + d));
}

// Takes the dialog's value as it is, since the limits were applied before. An edit that began in
// this row comes back here by way of takeStart and ends at the test.
void FfTrimPieceWidget::onTrimStartChanged(int start)
{
    if (start == m_nStart)
        return;
    m_nStart = start;
    updateStartDisplay();
}

void FfTrimPieceWidget::onTrimEndChanged(int end)
{
    if (end == m_nEnd)
        return;
    m_nEnd = end;
    updateEndDisplay();
}

bool FfTrimPieceWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pUi->sliderTrimRange && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The press is reported but not consumed; it still goes on to the slider.
        emit itemClicked(this);
    } else if (watched == m_pUi->labelThumbnail && event->type() == QEvent::Paint && !m_thumbnail.isNull()) {
        // The picture is stretched over the whole label, and the label's own painting is skipped.
        // Without a picture the label paints itself.
        QPainter painter(m_pUi->labelThumbnail);
        painter.drawImage(m_pUi->labelThumbnail->rect(), m_thumbnail);
        return true;
    } else if (event->type() == QEvent::KeyPress &&
               (watched == m_pUi->tmTrimStart || watched == m_pUi->tmTrimEnd || watched == m_pUi->tmTrimDuration)) {
        // Return in an editor would otherwise accept the whole dialog.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QFrame::eventFilter(watched, event);
}

void FfTrimPieceWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    emit itemClicked(this);
    // Accepted, so that the press does not travel on to the parent widget.
    event->accept();
}

void FfTrimPieceWidget::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi puts the form's texts back into the labels. The name is therefore saved
        // and restored, and the times are written again from the fields.
        const QString name = m_pUi->labelName->text();
        m_pUi->retranslateUi(this);
        m_pUi->labelName->setText(name);
        updateStartDisplay();
        updateEndDisplay();
    }
}
