/*
 * Keeps the input record's watermark, the watermark record, the controls and the viewer's zone in
 * step. load() comes first, since it supplies the records the other methods work on. A change from
 * a control is written to the records, shown in the other controls under the panel's guard so that
 * it doesn't come back as a new edit, and finished by edited(), which picks the picture file and
 * emits changed(). Areas are kept in pixels; fractions are derived only when updateFractions() is
 * called.
 */
#include "ridezuzari/editing/FfWatermarkEditor.h"

#include "ridezuzari/editing/FfCropEditor.h"
#include "ridezuzari/editing/TextMark.h"
#include "ridezuzari/model/items/FfWatermarkHelper.h"

#include "raziredu/ZyVideoOperationViewer.h"

#include "zaruvi/Records.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QToolButton>

// The keep-area flag is held by reference, so the panel's variable must outlive the editor.
FfWatermarkEditor::FfWatermarkEditor(const Controls& controls, FfPageGuard guard, bool& keepArea, QObject* parent)
    : QObject(parent), m_ui(controls), m_guard(guard), m_keepArea(keepArea)
{
}

void FfWatermarkEditor::enableChanged(int state)
{
    if (!listening())
        return;
    // Only a full check counts as on; a partly checked state reads as off.
    m_watermark->enabled = state == Qt::Checked;
    m_ui.viewer->setShowFocusZone(m_watermark->enabled);
    updateUsability();
    edited();
}

void FfWatermarkEditor::textToggled(bool on)
{
    if (!listening())
        return;
    // Switching kinds toggles both radio buttons. Text going off and picture going on both store
    // false here, so the order of the two calls doesn't matter, and only the button going on works
    // out a new area.
    m_watermark->textMode = on;
    updateUsability();
    if (on)
        renderText();
    edited();
}

void FfWatermarkEditor::pictureToggled(bool on)
{
    if (!listening())
        return;
    m_watermark->textMode = !on;
    updateUsability();
    if (on)
        fitToPicture();
    edited();
}

void FfWatermarkEditor::textEdited(const QString& text)
{
    // The guard isn't asked here; the comparison stops the echo when load() sets the edit to the
    // text the record already holds.
    if (!ready() || text == m_watermark->text)
        return;
    m_watermark->text = text;
    renderText();
    edited();
}

void FfWatermarkEditor::transparencyChanged(int value)
{
    if (!listening() || value == m_input->waterMark.transparency)
        return;
    m_input->waterMark.transparency = value;
    edited();
}

bool FfWatermarkEditor::takesKey(QObject* watched, QEvent* event) const
{
    if (watched == m_ui.viewer)
        return FfCropEditor::stepByArrows(event, m_ui.left, m_ui.top);
    // Return would otherwise travel up to the dialog and press its default button. The type is
    // tested before the cast, which holds only for key events.
    return watched == m_ui.textEdit && event->type() == QEvent::KeyPress &&
           static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return;
}

void FfWatermarkEditor::load(CIInput* input, FfWatermarkHelper* watermark, const COOutput* output, QSize area)
{
    // The records are kept as pointers, not copied, so they must stay alive until the next load();
    // the output alone can be dropped earlier, through forgetOutput().
    m_input = input;
    m_watermark = watermark;
    m_output = output;
    m_area = area;
    // Without the guard, the first control to change would be taken for an edit and write to the
    // record while it is still being read.
    const QScopedValueRollback updating(m_guard.flag, m_guard.quietWhen);
    const AVWaterMark& mark = input->waterMark;
    m_ui.enable->setChecked(watermark->enabled);
    m_ui.text->setChecked(watermark->textMode);
    m_ui.picture->setChecked(!watermark->textMode);
    m_ui.textEdit->setText(watermark->text);
    m_ui.pictureEdit->setText(watermark->pictureFile);
    // Ranges come before values, because a spin box clamps to its range: with 0 to 640 left from a
    // smaller frame, a left of 900 would turn into 640.
    m_ui.left->setRange(0, area.width());
    m_ui.width->setRange(0, area.width());
    m_ui.top->setRange(0, area.height());
    m_ui.height->setRange(0, area.height());
    m_ui.transparency->setRange(0, 99);
    m_ui.left->setValue(mark.left);
    m_ui.top->setValue(mark.top);
    m_ui.width->setValue(mark.width);
    m_ui.height->setValue(mark.height);
    m_ui.transparency->setValue(mark.transparency);
    m_ui.viewer->onFocusRectChanged(QRect(mark.left, mark.top, mark.width, mark.height));
    m_ui.viewer->setShowFocusZone(watermark->enabled);
    updateUsability();
}

// Reads the controls, not the records, so it has to run after they are set. With neither kind
// chosen, switching the watermark on opens the radio buttons and number boxes but neither the text
// nor the picture controls.
void FfWatermarkEditor::updateUsability()
{
    const bool on = m_ui.enable->isChecked();
    const bool text = m_ui.text->isChecked(), picture = m_ui.picture->isChecked();
    m_ui.text->setEnabled(on);
    m_ui.picture->setEnabled(on);
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui.textEdit), static_cast<QWidget*>(m_ui.font), static_cast<QWidget*>(m_ui.colour)})
        widget->setEnabled(on && text);
    m_ui.pictureEdit->setEnabled(on && picture);
    m_ui.pictureChoice->setEnabled(on && picture);
    for (QSpinBox* spin : {m_ui.left, m_ui.top, m_ui.width, m_ui.height, m_ui.transparency})
        spin->setEnabled(on);
}

void FfWatermarkEditor::activateFile()
{
    AVWaterMark& mark = m_input->waterMark;
    // Cleared first, so each case below that finds no usable picture leaves the record with none.
    mark.file = {};
    if (!m_watermark->enabled)
        return;
    const QString& active = m_watermark->textMode ? m_watermark->tempPictureFile : m_watermark->pictureFile;
    // In text mode a path alone isn't enough: an empty text gives no mark even while the temporary
    // picture has a name.
    if (!active.isEmpty() && (!m_watermark->textMode || !m_watermark->text.isEmpty())) {
        // The bytes go into the watermark record rather than a local variable, so they outlast
        // this call.
        m_watermark->activeFileUtf8 = active.toUtf8();
        mark.file = PathHandle::fromUtf8(m_watermark->activeFileUtf8);
    }
}

void FfWatermarkEditor::edited()
{
    // Before the signal, so that listeners find the file already matching the new settings.
    activateFile();
    emit changed();
}

void FfWatermarkEditor::updateFractions()
{
    // A frame of no size has no place to put the mark in.
    if (!ready() || m_area.width() <= 0 || m_area.height() <= 0)
        return;
    const AVWaterMark& mark = m_input->waterMark;
    // The cast keeps the division from being done in integers: a left of 192 in a frame 1920 wide
    // gives 0.1, not 0.
    m_watermark->x = double(mark.left) / m_area.width();
    m_watermark->y = double(mark.top) / m_area.height();
    m_watermark->width = double(mark.width) / m_area.width();
    m_watermark->height = double(mark.height) / m_area.height();
}

AVWaterMark FfWatermarkEditor::scaled(double scaleX, double scaleY) const
{
    return FfWatermarkHelper::scaled(m_input->waterMark, scaleX, scaleY);
}

void FfWatermarkEditor::setArea(int width, int height)
{
    AVWaterMark& mark = m_input->waterMark;
    // The position stays and the size gives way: in a frame 1920 wide with left at 1800, a width
    // of 300 becomes 120. A mark that starts past the edge gets 0, not a negative size.
    mark.width = std::max(0, std::min(width, m_area.width() - mark.left));
    mark.height = std::max(0, std::min(height, m_area.height() - mark.top));
    // The viewer and boxes only follow here; the handlers that lead to this point report the
    // change once, through edited().
    const QScopedValueRollback updating(m_guard.flag, m_guard.quietWhen);
    m_ui.viewer->onFocusWidthChanged(mark.width);
    m_ui.viewer->onFocusHeightChanged(mark.height);
    m_ui.width->setValue(mark.width);
    m_ui.height->setValue(mark.height);
}

void FfWatermarkEditor::renderText()
{
    if (!ready())
        return;
    QSize size;
    textmark::render(m_watermark->text, m_watermark->font, m_watermark->color, m_watermark->tempPictureFile, size);
    // The picture is drawn in any case; only the area is left alone when the flag is set or the
    // output record is gone.
    if (m_keepArea || !m_output)
        return;
    int width = size.width(), height = size.height();
    // The text keeps its shape as shown, also where the output's pixels aren't square.
    if (m_output->aspectWidth != 0 && m_output->aspectHeight != 0 && m_output->width != 0 && m_output->height != 0) {
        // This is the width of a pixel relative to its height. For 720x576 shown at 16:9 it is
        // 576*16 / (720*9), about 1.42, so a text 200 wide takes 140 pixels. Below 1 the height
        // shrinks instead, so neither side ever grows.
        const double r =
            double(m_output->height * m_output->aspectWidth) / double(m_output->width * m_output->aspectHeight);
        if (r > 1)
            width = int(width / r);
        else
            height = int(height * r);
    }
    setArea(width, height);
}

void FfWatermarkEditor::fitToPicture()
{
    if (!ready())
        return;
    const QImage picture(m_watermark->pictureFile);
    // Each side is limited by itself, so the shape can change: an 800x200 picture in a 1920x1080
    // frame gets 480x200. A file that can't be read gives an empty image and an area of 0 by 0.
    setArea(std::min(picture.width(), m_area.width() / 4), std::min(picture.height(), m_area.height() / 4));
}

void FfWatermarkEditor::chooseFont()
{
    if (!ready())
        return;
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, m_watermark->font, m_ui.font->window());
    // Choosing the same font again is no edit, so nothing is drawn or reported.
    if (!chosen || font == m_watermark->font)
        return;
    m_watermark->font = font;
    renderText();
    edited();
}

void FfWatermarkEditor::chooseColour()
{
    if (!ready())
        return;
    const QColor colour = QColorDialog::getColor(m_watermark->color, m_ui.colour->window());
    // A cancelled dialog returns an invalid colour. rgb() leaves alpha out of the comparison.
    if (!colour.isValid() || colour.rgb() == m_watermark->color.rgb())
        return;
    // Always opaque; the page's transparency has its own field in the input record.
    m_watermark->color = QColor(colour.red(), colour.green(), colour.blue(), 255);
    {
        // A new colour draws the text again, in the same place and size.
        const QScopedValueRollback keeping(m_keepArea, true);
        // The flag has its earlier value back when this block ends, before edited() tells the
        // panel.
        renderText();
    }
    edited();
}

void FfWatermarkEditor::choosePicture(const PictureTexts& texts)
{
    if (!ready())
        return;
    const QStringList filters = {
        texts.all + " (*.jpg *.jpeg *.jp2 *.j2k *.png *.bmp *.gif *.tif *.tga)",
        texts.jpeg + " (*.jpg *.jpeg *.jp2 *.j2k)",
        texts.png + " (*.png)",
        texts.bmp + " (*.bmp)",
        texts.gif + " (*.gif)",
        texts.tif + " (*.tif)",
        texts.tga + " (*.tga)",
    };
    const QString path = QFileDialog::getOpenFileName(m_ui.pictureChoice->window(), texts.caption,
                                                      m_watermark->pictureFile, filters.join(";;"));
    if (path.isEmpty() || path == m_watermark->pictureFile)
        return;
    m_watermark->pictureFile = path;
    m_ui.pictureEdit->setText(path);
    fitToPicture();
    edited();
}

void FfWatermarkEditor::areaEdited(QSpinBox* spin)
{
    if (!listening())
        return;
    AVWaterMark& mark = m_input->waterMark;
    const int value = spin->value();
    const bool horizontal = spin == m_ui.left || spin == m_ui.width;
    const bool position = spin == m_ui.left || spin == m_ui.top;
    // Picks the record's field behind the box that changed, so the test and the writes below serve
    // all four boxes.
    int& stored = spin == m_ui.left ? mark.left : spin == m_ui.top ? mark.top : horizontal ? mark.width : mark.height;
    if (value == stored)
        return;
    // The partner on the same axis: width for left, height for top, and the other way round.
    const int other = position ? (horizontal ? mark.width : mark.height) : (horizontal ? mark.left : mark.top);
    // Touching the edge is allowed: in a frame 1920 wide with a width of 400, a left of 1520 is
    // taken and 1521 is put back.
    if (value + other > (horizontal ? m_area.width() : m_area.height())) {
        // Past the frame's edge: the box goes back.
        const QScopedValueRollback updating(m_guard.flag, m_guard.quietWhen);
        spin->setValue(stored);
        return;
    }
    stored = value;
    {
        // Keeps the viewer's answer to the new edge from coming back through zoneDragged().
        const QScopedValueRollback updating(m_guard.flag, m_guard.quietWhen);
        ZyVideoOperationViewer& viewer = *m_ui.viewer;
        if (spin == m_ui.left)
            viewer.onFocusLeftChanged(value);
        else if (spin == m_ui.top)
            viewer.onFocusTopChanged(value);
        else if (horizontal)
            viewer.onFocusWidthChanged(value);
        else
            viewer.onFocusHeightChanged(value);
    }
    edited();
}

void FfWatermarkEditor::zoneDragged(const QRect& zone)
{
    if (!listening())
        return;
    AVWaterMark& mark = m_input->waterMark;
    mark.left = zone.left();
    mark.top = zone.top();
    mark.width = zone.width();
    mark.height = zone.height();
    {
        // The viewer already shows the zone, so only the boxes are written, and the guard keeps
        // areaEdited() from checking them one by one against a half-updated set.
        const QScopedValueRollback updating(m_guard.flag, m_guard.quietWhen);
        m_ui.left->setValue(mark.left);
        m_ui.top->setValue(mark.top);
        m_ui.width->setValue(mark.width);
        m_ui.height->setValue(mark.height);
    }
    edited();
}

void FfWatermarkEditor::reset()
{
    if (!ready())
        return;
    {
        const QScopedValueRollback updating(m_guard.flag, m_guard.quietWhen);
        AVWaterMark& mark = m_input->waterMark;
        mark.left = mark.top = mark.width = mark.height = 0;
        mark.transparency = 50;
        // The defaults, with the panel's own picture file still its own.
        const QString temp = m_watermark->tempPictureFile;
        *m_watermark = FfWatermarkHelper();
        // renderText() writes to this path, so it has to survive the reset.
        m_watermark->tempPictureFile = temp;
        m_ui.enable->setChecked(false);
        // Neither kind is chosen, as on a new form; a radio button alone refuses to go unchecked.
        for (QRadioButton* kind : {m_ui.text, m_ui.picture}) {
            kind->setAutoExclusive(false);
            kind->setChecked(false);
            kind->setAutoExclusive(true);
        }
        // textEdited() doesn't ask the guard, but the record already holds the default text, so
        // clearing the box isn't taken for an edit.
        m_ui.textEdit->clear();
        m_ui.pictureEdit->clear();
        for (QSpinBox* spin : {m_ui.left, m_ui.top, m_ui.width, m_ui.height})
            spin->setValue(0);
        m_ui.transparency->setValue(50);
        m_ui.viewer->onFocusRectChanged(QRect(0, 0, 0, 0));
        m_ui.viewer->setShowFocusZone(false);
        updateUsability();
    }
    // Outside the guarded block, so the flag has its earlier value again when changed() reaches
    // the panel.
    edited();
}
