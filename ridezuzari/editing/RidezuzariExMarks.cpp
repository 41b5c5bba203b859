// The edit panel's effect, watermark and audio pages.

#include "ridezuzari/editing/RidezuzariEx.h"

#include "ridezuzari/editing/TextMark.h"

#include "raziredu/ZyPreviewSound.h"
#include "raziredu/ZyVideoOperationViewer.h"

#include "zaruvi/QFFPreviewWrapper.h"

#include "ui_RidezuzariEx.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QScopedValueRollback>

// Fills the effect, watermark and audio pages from m_pInput and m_watermarkHelper, and writes the
// user's edits back to them. Each page has an updating flag, held while the code itself sets
// widgets, so that the change slots can tell this from a real edit. Edits end in
// onEffectSettingChanged, onWatermarkSettingChanged or onAudioSettingChanged, which pass the
// result to the preview, if there is one, and emit editSettingChanged. Watermark slots first redo
// what the edit affects, such as the drawn text or the mark's size, because the final method picks
// the file and sends the position.
void RidezuzariEx::loadEffectPage()
{
    const QScopedValueRollback updating(m_bEffectUpdating, true);
    const CIEffect& effect = m_pInput->effect;
    for (const auto& [slider, spin, value] : {std::tuple{ui->sliderBrightness, ui->spinBrightness, effect.brightness},
                                              std::tuple{ui->sliderContrast, ui->spinContrast, effect.contrast},
                                              std::tuple{ui->sliderSaturation, ui->spinSaturation, effect.saturation},
                                              std::tuple{ui->sliderHue, ui->spinHue, effect.hue}}) {
        slider->setValue(int(value));
        spin->setValue(int(value));
    }
    ui->chkDeinterlacing->setChecked(effect.deinterlace != 0);
}

// The scaled volume goes into a local copy. Written to m_pInput, it would change the user's
// setting, and the next call would scale it again.
void RidezuzariEx::sendEffect()
{
    if (!m_pPreview)
        return;
    CIEffect effect = m_pInput->effect;
    effect.volume = m_pSound ? m_pSound->scaled(effect.volume) : effect.volume;
    m_pPreview->SetEffect(&effect);
}

void RidezuzariEx::onEffectSettingChanged()
{
    if (m_bEffectUpdating)
        return;
    CIEffect& effect = m_pInput->effect;
    effect.brightness = ui->sliderBrightness->value();
    effect.contrast = ui->sliderContrast->value();
    effect.saturation = ui->sliderSaturation->value();
    effect.hue = ui->sliderHue->value();
    effect.deinterlace = ui->chkDeinterlacing->isChecked() ? 1 : 0;
    sendEffect();
    emit editSettingChanged();
}

// The inner block releases the flag before the last call, so the reset is stored and signalled
// once, with all widgets at their new values.
void RidezuzariEx::onEffectSettingReset()
{
    {
        const QScopedValueRollback updating(m_bEffectUpdating, true);
        for (QSlider* slider : {static_cast<QSlider*>(ui->sliderBrightness), static_cast<QSlider*>(ui->sliderContrast),
                                static_cast<QSlider*>(ui->sliderSaturation), static_cast<QSlider*>(ui->sliderHue)})
            slider->setValue(0);
        for (QSpinBox* spin : {ui->spinBrightness, ui->spinContrast, ui->spinSaturation, ui->spinHue})
            spin->setValue(0);
        ui->chkDeinterlacing->setChecked(m_pInput->mediaInfo.interlaced != 0);
    }
    onEffectSettingChanged();
}

void RidezuzariEx::loadWatermarkPage()
{
    const QScopedValueRollback updating(m_bMarkUpdating, true);
    const AVWaterMark& mark = m_pInput->waterMark;
    ui->chkWatermarkEnable->setChecked(m_watermarkHelper.enabled);
    ui->radioWatermarkText->setChecked(m_watermarkHelper.textMode);
    ui->radioWatermarkPic->setChecked(!m_watermarkHelper.textMode);
    ui->edtWatermarkText->setText(m_watermarkHelper.text);
    ui->edtWatermarkPic->setText(m_watermarkHelper.pictureFile);
    // Ranges come before values because a spin box clamps setValue to its range: with an old
    // maximum of 720, a left of 1000 would show as 720.
    ui->spinWatermarkLeft->setRange(0, m_nMarkAreaWidth);
    ui->spinWatermarkWidth->setRange(0, m_nMarkAreaWidth);
    ui->spinWatermarkTop->setRange(0, m_nMarkAreaHeight);
    ui->spinWatermarkHeight->setRange(0, m_nMarkAreaHeight);
    ui->spinWatermarkLeft->setValue(mark.left);
    ui->spinWatermarkTop->setValue(mark.top);
    ui->spinWatermarkWidth->setValue(mark.width);
    ui->spinWatermarkHeight->setValue(mark.height);
    ui->spinWatermarkTransparent->setValue(mark.transparency);
    ui->frmOutVideoViewer->onFocusRectChanged(QRect(mark.left, mark.top, mark.width, mark.height));
    ui->frmOutVideoViewer->setShowFocusZone(m_watermarkHelper.enabled);
    updateWatermarkUsability();
}

// Reads the widgets rather than the helper, so the check box and radio buttons must be set before
// the call. Position and transparency depend on the check box alone.
void RidezuzariEx::updateWatermarkUsability()
{
    const bool on = ui->chkWatermarkEnable->isChecked();
    const bool text = ui->radioWatermarkText->isChecked(), picture = ui->radioWatermarkPic->isChecked();
    ui->radioWatermarkText->setEnabled(on);
    ui->radioWatermarkPic->setEnabled(on);
    for (QWidget* widget :
         {static_cast<QWidget*>(ui->edtWatermarkText), static_cast<QWidget*>(ui->btnWatermarkTextFont),
          static_cast<QWidget*>(ui->btnWatermarkTextColor)})
        widget->setEnabled(on && text);
    ui->edtWatermarkPic->setEnabled(on && picture);
    ui->btnWatermarkPicSel->setEnabled(on && picture);
    for (QSpinBox* spin : {ui->spinWatermarkLeft, ui->spinWatermarkTop, ui->spinWatermarkWidth, ui->spinWatermarkHeight,
                           ui->spinWatermarkTransparent})
        spin->setEnabled(on);
}

// Keeps the mark's place as shares of the area: left 480 in a width of 1920 gives x = 0.25.
// Without the double cast, integer division would give 0.
void RidezuzariEx::updateWatermarkFractions()
{
    // A frame of no size has no place to put the mark in.
    if (m_nMarkAreaWidth <= 0 || m_nMarkAreaHeight <= 0)
        return;
    const AVWaterMark& mark = m_pInput->waterMark;
    m_watermarkHelper.x = double(mark.left) / m_nMarkAreaWidth;
    m_watermarkHelper.y = double(mark.top) / m_nMarkAreaHeight;
    m_watermarkHelper.width = double(mark.width) / m_nMarkAreaWidth;
    m_watermarkHelper.height = double(mark.height) / m_nMarkAreaHeight;
}

void RidezuzariEx::onWatermarkSettingChanged()
{
    if (m_bMarkUpdating)
        return;
    AVWaterMark& mark = m_pInput->waterMark;
    // Cleared first and set again only if there is something to draw, so a disabled mark, an empty
    // path or a text mark with empty text leaves the input without a watermark file.
    mark.file = {};
    if (m_watermarkHelper.enabled) {
        const QString& active =
            m_watermarkHelper.textMode ? m_watermarkHelper.tempPictureFile : m_watermarkHelper.pictureFile;
        if (!active.isEmpty() && (!m_watermarkHelper.textMode || !m_watermarkHelper.text.isEmpty())) {
            // The bytes are kept in a member, not a temporary, so they outlive this call together
            // with the handle made from them.
            m_watermarkHelper.activeFileUtf8 = active.toUtf8();
            mark.file = PathHandle::fromUtf8(m_watermarkHelper.activeFileUtf8);
        }
    }
    if (m_pPreview) {
        // Only this copy is scaled to the viewer; the input stays in output pixels. With a scale
        // of 0.25, a left of 101 gives 25.25 and is cut to 25.
        AVWaterMark shown = mark;
        shown.left = int(mark.left * m_dMarkScaleX);
        shown.width = int(mark.width * m_dMarkScaleX);
        shown.top = int(mark.top * m_dMarkScaleY);
        shown.height = int(mark.height * m_dMarkScaleY);
        m_pPreview->SetWaterMark(&shown);
    } else {
        ui->frmOutVideoViewer->update();
    }
    emit editSettingChanged();
}

void RidezuzariEx::onChkWatermarkEnableStateChanged(int state)
{
    if (m_bMarkUpdating)
        return;
    m_watermarkHelper.enabled = state == Qt::Checked;
    ui->frmOutVideoViewer->setShowFocusZone(m_watermarkHelper.enabled);
    updateWatermarkUsability();
    onWatermarkSettingChanged();
}

// One choice can toggle both radio buttons, and the two slots then agree: text going off and
// picture going on both set textMode to false. Only the side that goes on draws or fits its
// picture.
void RidezuzariEx::onRadioWatermarkTextToggled(bool on)
{
    if (m_bMarkUpdating)
        return;
    m_watermarkHelper.textMode = on;
    updateWatermarkUsability();
    if (on)
        genTextMarkFile();
    onWatermarkSettingChanged();
}

void RidezuzariEx::onRadioWatermarkPicToggled(bool on)
{
    if (m_bMarkUpdating)
        return;
    m_watermarkHelper.textMode = !on;
    updateWatermarkUsability();
    if (on)
        fitWatermarkToPicture();
    onWatermarkSettingChanged();
}

void RidezuzariEx::onEdtWatermarkTextEdited(const QString& text)
{
    // Compares with the stored text instead of testing m_bMarkUpdating, so filling the box with
    // the text already held does nothing.
    if (text == m_watermarkHelper.text)
        return;
    m_watermarkHelper.text = text;
    genTextMarkFile();
    onWatermarkSettingChanged();
}

// Sets the size without moving the mark. Each side is cut to the room beyond its position and
// never goes below 0: with left at 1800 in a width of 1920, 200 becomes 120. The caller has to
// follow with onWatermarkSettingChanged, as nothing is sent from here.
void RidezuzariEx::setWatermarkArea(int width, int height)
{
    AVWaterMark& mark = m_pInput->waterMark;
    mark.width = std::max(0, std::min(width, m_nMarkAreaWidth - mark.left));
    mark.height = std::max(0, std::min(height, m_nMarkAreaHeight - mark.top));
    const QScopedValueRollback updating(m_bMarkUpdating, true);
    ui->frmOutVideoViewer->onFocusWidthChanged(mark.width);
    ui->frmOutVideoViewer->onFocusHeightChanged(mark.height);
    ui->spinWatermarkWidth->setValue(mark.width);
    ui->spinWatermarkHeight->setValue(mark.height);
}

bool RidezuzariEx::genTextMarkFile()
{
    QSize size;
    textmark::render(m_watermarkHelper.text, m_watermarkHelper.font, m_watermarkHelper.color,
                     m_watermarkHelper.tempPictureFile, size);
    // Skips only the fitting. The text has been rendered by now, so a colour change still gets its
    // new picture.
    if (m_bKeepMarkArea || !m_pOutput)
        return true;
    int width = size.width(), height = size.height();
    // The picture keeps its shape as shown, also where the output's pixels aren't square.
    if (m_pOutput->aspectWidth != 0 && m_pOutput->aspectHeight != 0 && m_pOutput->width != 0 &&
        m_pOutput->height != 0) {
        // r is the output pixel's width over its height. For 720x576 shown at 16:9 it is 576*16 /
        // (720*9) = 1.42, so a text 200 wide gets a mark 140 wide. For 720x480 at 4:3 it is 0.89,
        // and a height of 100 becomes 88.
        const double r =
            double(m_pOutput->height * m_pOutput->aspectWidth) / double(m_pOutput->width * m_pOutput->aspectHeight);
        if (r > 1)
            width = int(width / r);
        else
            height = int(height * r);
    }
    setWatermarkArea(width, height);
    return true;
}

// A picture that can't be loaded gives a null QImage of size 0, and the mark then gets width and
// height 0.
bool RidezuzariEx::fitWatermarkToPicture()
{
    const QImage picture(m_watermarkHelper.pictureFile);
    const AVWaterMark& mark = m_pInput->waterMark;
    // Each side takes the smallest of the room left, the picture's size and a quarter of the area.
    // In 1920x1080 with the mark at 0,0, an 800x600 picture gives min(1920, 800, 480) = 480 by
    // min(1080, 600, 270) = 270.
    setWatermarkArea(std::min({m_nMarkAreaWidth - mark.left, picture.width(), m_nMarkAreaWidth / 4}),
                     std::min({m_nMarkAreaHeight - mark.top, picture.height(), m_nMarkAreaHeight / 4}));
    return true;
}

void RidezuzariEx::onBtnWatermarkTextFontClicked()
{
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, m_watermarkHelper.font, this);
    // A cancelled dialog or the same font changes nothing. A new font can alter the text's size,
    // so unlike a new colour it lets the mark be fitted again.
    if (!chosen || font == m_watermarkHelper.font)
        return;
    m_watermarkHelper.font = font;
    genTextMarkFile();
    onWatermarkSettingChanged();
}

void RidezuzariEx::onBtnWatermarkTextColorClicked()
{
    const QColor colour = QColorDialog::getColor(m_watermarkHelper.color, this);
    // Cancelling returns an invalid colour. rgb() leaves out the alpha, so colours that differ in
    // that alone count as the same.
    if (!colour.isValid() || colour.rgb() == m_watermarkHelper.color.rgb())
        return;
    m_watermarkHelper.color = QColor(colour.red(), colour.green(), colour.blue(), 255);
    // A new colour draws the text again, in the same place and size.
    const QScopedValueRollback keep(m_bKeepMarkArea, true);
    genTextMarkFile();
    onWatermarkSettingChanged();
}

void RidezuzariEx::onBtnWatermarkPicSelClicked()
{
    const QStringList filters = {
        tr("All Supported Images") + " (*.jpg *.jpeg *.jp2 *.j2k *.png *.bmp *.gif *.tif *.tga)",
        tr("JPEG Images") + " (*.jpg *.jpeg *.jp2 *.j2k)",
        tr("PNG Images") + " (*.png)",
        tr("BMP Images") + " (*.bmp)",
        tr("GIF Images") + " (*.gif)",
        tr("TIF Images") + " (*.tif)",
        tr("TGA Images") + " (*.tga)",
    };
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Select Picture"), m_watermarkHelper.pictureFile, filters.join(";;"));
    // Cancelling gives an empty path and keeps the former picture.
    if (path.isEmpty() || path == m_watermarkHelper.pictureFile)
        return;
    m_watermarkHelper.pictureFile = path;
    ui->edtWatermarkPic->setText(path);
    fitWatermarkToPicture();
    onWatermarkSettingChanged();
}

// Shared by the four place and size spin boxes. It has to run as a slot of one of them, since
// sender() tells which field to change.
void RidezuzariEx::onSpinWatermarkAreaChanged()
{
    if (m_bMarkUpdating)
        return;
    AVWaterMark& mark = m_pInput->waterMark;
    auto* spin = qobject_cast<QSpinBox*>(sender());
    ZyVideoOperationViewer& viewer = *ui->frmOutVideoViewer;
    const int value = spin->value();
    const bool horizontal = spin == ui->spinWatermarkLeft || spin == ui->spinWatermarkWidth;
    const bool position = spin == ui->spinWatermarkLeft || spin == ui->spinWatermarkTop;
    int& stored = spin == ui->spinWatermarkLeft  ? mark.left
                  : spin == ui->spinWatermarkTop ? mark.top
                  : horizontal                   ? mark.width
                                                 : mark.height;
    if (value == stored)
        return;
    // The partner on the same axis: width for left, left for width, and likewise for top and
    // height.
    const int other = position ? (horizontal ? mark.width : mark.height) : (horizontal ? mark.left : mark.top);
    // An edit that would push the mark over the edge is refused, not clamped. In an area 1920 wide
    // with a width of 400, left 1520 reaches exactly 1920 and passes, while 1521 puts the old
    // value back.
    if (value + other > (horizontal ? m_nMarkAreaWidth : m_nMarkAreaHeight)) {
        const QScopedValueRollback updating(m_bMarkUpdating, true);
        spin->setValue(stored);
        return;
    }
    stored = value;
    {
        const QScopedValueRollback updating(m_bMarkUpdating, true);
        if (spin == ui->spinWatermarkLeft)
            viewer.onFocusLeftChanged(value);
        else if (spin == ui->spinWatermarkTop)
            viewer.onFocusTopChanged(value);
        else if (horizontal)
            viewer.onFocusWidthChanged(value);
        else
            viewer.onFocusHeightChanged(value);
    }
    onWatermarkSettingChanged();
}

void RidezuzariEx::onSpinWatermarkTransparentChanged(int value)
{
    if (m_bMarkUpdating || value == m_pInput->waterMark.transparency)
        return;
    m_pInput->waterMark.transparency = value;
    onWatermarkSettingChanged();
}

// All four fields are written before the spin boxes are touched, and the flag holds back the spin
// boxes' slot, so one drag is stored and sent once.
void RidezuzariEx::onOutVideoFocusRectChanged(const QRect& zone)
{
    if (m_bMarkUpdating)
        return;
    AVWaterMark& mark = m_pInput->waterMark;
    mark.left = zone.left();
    mark.top = zone.top();
    mark.width = zone.width();
    mark.height = zone.height();
    {
        const QScopedValueRollback updating(m_bMarkUpdating, true);
        ui->spinWatermarkLeft->setValue(mark.left);
        ui->spinWatermarkTop->setValue(mark.top);
        ui->spinWatermarkWidth->setValue(mark.width);
        ui->spinWatermarkHeight->setValue(mark.height);
    }
    onWatermarkSettingChanged();
}

void RidezuzariEx::onWatermarkSettingReset()
{
    {
        const QScopedValueRollback updating(m_bMarkUpdating, true);
        AVWaterMark& mark = m_pInput->waterMark;
        mark.left = mark.top = mark.width = mark.height = 0;
        mark.transparency = 50;
        mark.file = {};
        // The helper is replaced as a whole, so the temporary picture's path is carried over; text
        // marks made later are rendered to it.
        const QString temp = m_watermarkHelper.tempPictureFile;
        m_watermarkHelper = FfWatermarkHelper();
        m_watermarkHelper.tempPictureFile = temp;
        ui->chkWatermarkEnable->setChecked(false);
        ui->radioWatermarkText->setChecked(false);
        ui->radioWatermarkPic->setChecked(false);
        ui->edtWatermarkText->clear();
        ui->edtWatermarkPic->clear();
        for (QSpinBox* spin :
             {ui->spinWatermarkLeft, ui->spinWatermarkTop, ui->spinWatermarkWidth, ui->spinWatermarkHeight})
            spin->setValue(0);
        ui->spinWatermarkTransparent->setValue(50);
        ui->frmOutVideoViewer->onFocusRectChanged(QRect(0, 0, 0, 0));
        ui->frmOutVideoViewer->setShowFocusZone(false);
        updateWatermarkUsability();
    }
    // Runs after the flag is released; under it this call would return at once and the preview
    // would not be told of the reset.
    onWatermarkSettingChanged();
}

void RidezuzariEx::loadAudioPage()
{
    const QScopedValueRollback updating(m_bAudioUpdating, true);
    const int percent = volumePercent(m_pInput->effect.volume);
    ui->outputVolume->setValue(percent);
    ui->spinOutputVolume->setValue(percent);
}

// The spin box must take the value first, because onAudioSettingChanged reads it and not the
// slider. The flag stops the spin box's own slot from storing a second time.
void RidezuzariEx::onSliderOutputVolumeChanged(int value)
{
    if (m_bAudioUpdating)
        return;
    {
        const QScopedValueRollback updating(m_bAudioUpdating, true);
        ui->spinOutputVolume->setValue(value);
    }
    onAudioSettingChanged();
}

void RidezuzariEx::onSpinOutputVolumeChanged(int value)
{
    if (m_bAudioUpdating)
        return;
    {
        const QScopedValueRollback updating(m_bAudioUpdating, true);
        ui->outputVolume->setValue(value);
    }
    onAudioSettingChanged();
}

void RidezuzariEx::onAudioSettingChanged()
{
    if (m_bAudioUpdating)
        return;
    m_pInput->effect.volume = volumeOfPercent(ui->spinOutputVolume->value());
    sendEffect();
    emit editSettingChanged();
}

// 100 is a percentage; volumeOfPercent turns it into the unit of effect.volume when the last call
// stores it.
void RidezuzariEx::onAudioSettingReset()
{
    {
        const QScopedValueRollback updating(m_bAudioUpdating, true);
        ui->outputVolume->setValue(100);
        ui->spinOutputVolume->setValue(100);
    }
    onAudioSettingChanged();
}
