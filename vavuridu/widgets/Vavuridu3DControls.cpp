/*
 * Translates between the widgets of a 3D page and one output code with its depth and swap. The
 * combo box entries carry their codes as item data, so fillAnaglyphs must run before setOutputType
 * can select a variant. Neither of them adjusts which controls are enabled; the owner calls
 * updateState after a change. The widget pointers must all be set before these methods are used.
 */
#include "vavuridu/widgets/Vavuridu3DControls.h"

#include "framework/ZyProductInfo.h"
#include "zaruvi/Records.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

namespace {

/// The anaglyph variants, in the order of the list. Their names are translated in the context of the page's owner.
const std::pair<int, const char*> Anaglyphs[] = {
    {stereo::RedCyanGray, QT_TRANSLATE_NOOP("VavuriduSettingDlg", "Red/cyan anaglyph, monochrome")},
    {stereo::RedCyanHalf, QT_TRANSLATE_NOOP("VavuriduSettingDlg", "Red/cyan anaglyph, half color")},
    {stereo::RedCyanColor, QT_TRANSLATE_NOOP("VavuriduSettingDlg", "Red/cyan anaglyph, full color")},
    {stereo::RedCyanDubois, QT_TRANSLATE_NOOP("VavuriduSettingDlg", "Red/cyan anaglyph, high quality Dubois")},
    {stereo::GreenMagentaGray, QT_TRANSLATE_NOOP("VavuriduSettingDlg", "Green/magenta anaglyph, monochrome")},
    {stereo::GreenMagentaHalf, QT_TRANSLATE_NOOP("VavuriduSettingDlg", "Green/magenta anaglyph, half color")},
    {stereo::GreenMagentaColor, QT_TRANSLATE_NOOP("VavuriduSettingDlg", "Green/magenta anaglyph, full color")},
    {stereo::AmberBlueGray, QT_TRANSLATE_NOOP("VavuriduSettingDlg", "Amber/blue anaglyph, monochrome")},
    {stereo::AmberBlueHalf, QT_TRANSLATE_NOOP("VavuriduSettingDlg", "Amber/blue anaglyph, half color")},
    {stereo::AmberBlueColor, QT_TRANSLATE_NOOP("VavuriduSettingDlg", "Amber/blue anaglyph, full color")},
};

/// A reasonable depth to show while 3D is off.
constexpr int ShownDepthWhenOff = 5;

} // namespace

// Clears and refills the list, so it can run again after a change of language; the caller then has
// to restore the selection. The tooltip repeats the name for when the list cuts it short.
void Vavuridu3DControls::fillAnaglyphs(const char* context) const
{
    anaglyphs->clear();
    for (const auto& [code, text] : Anaglyphs) {
        const QString shown = QCoreApplication::translate(context, text);
        anaglyphs->addItem(shown, code);
        anaglyphs->setItemData(anaglyphs->count() - 1, shown, Qt::ToolTipRole);
    }
}

int Vavuridu3DControls::outputType(int& depth, bool& swap, bool ignoreSwitch) const
{
    // With ignoreSwitch set, the choice is read even though 3D is off, so an owner can get at the
    // settings shown in the disabled controls.
    if (!ignoreSwitch && !enable->isChecked()) {
        depth = 0;
        swap = false;
        return stereo::None;
    }
    int code = stereo::None;
    if (anaglyph->isChecked()) {
        code = anaglyphs->currentIndex() < 0 ? 0 : anaglyphs->currentData().toInt();
    } else if (splitScreen->isChecked()) {
        if (sideBySide->isChecked())
            code = stereo::SideBySide;
        else if (sideBySideHalf->isChecked())
            code = stereo::SideBySideHalf;
        else if (topBottom->isChecked())
            code = stereo::TopBottom;
        else if (topBottomHalf->isChecked())
            code = stereo::TopBottomHalf;
    }
    // Depth comes from the spin box alone. The slider is not read, so the owner has to keep the
    // two in step.
    depth = depthSpin->value();
    swap = switchLR->isChecked();
    return code;
}

void Vavuridu3DControls::setOutputType(int code, int depth, bool swap) const
{
    enable->setChecked(code > 0);
    const auto selectAnaglyph = [&](int variant) { anaglyphs->setCurrentIndex(anaglyphs->findData(variant)); };
    // The depth and swap passed in are replaced here: a call with code 0, depth 9 and swap true
    // shows depth 5 and no swap.
    if (code <= 0) {
        selectAnaglyph(stereo::RedCyanColor);
        splitScreen->setChecked(true);
        sideBySideHalf->setChecked(true);
        depth = ShownDepthWhenOff;
        swap = false;
    } else if (stereo::isAnaglyph(code)) {
        anaglyph->setChecked(true);
        selectAnaglyph(code);
        // A layout is selected although it is not in use, so that switching to split screen finds
        // one checked.
        sideBySideHalf->setChecked(true);
    } else if (stereo::isPacked(code)) {
        splitScreen->setChecked(true);
        QRadioButton* layouts[] = {sideBySide, sideBySideHalf, topBottom, topBottomHalf};
        // The offset from SideBySide picks the button, so the array must follow the order of the
        // codes, and isPacked must admit just these four consecutive values. SideBySide itself
        // gives 0, the first button.
        layouts[code - stereo::SideBySide]->setChecked(true);
        selectAnaglyph(stereo::RedCyanColor);
    }
    depthSlider->setValue(depth);
    depthSpin->setValue(depth);
    switchLR->setChecked(swap);
}

void Vavuridu3DControls::updateState() const
{
    const bool on = enable->isChecked();
    anaglyph->setEnabled(on);
    splitScreen->setEnabled(on);
    // The variants and the layouts each need two conditions: 3D on, and their own kind selected.
    anaglyphs->setEnabled(on && anaglyph->isChecked());
    for (QRadioButton* button : {sideBySideHalf, sideBySide, topBottomHalf, topBottom})
        button->setEnabled(on && splitScreen->isChecked());
    depthSlider->setEnabled(on);
    depthSpin->setEnabled(on);
    switchLR->setEnabled(on);
}

QString Vavuridu3DControls::about3DLink(const QString& text)
{
    // Both texts are escaped because they land in markup. Passing them in one arg call replaces
    // both markers at once, so a "%2F" in the address is not mistaken for the marker %2.
    return QString("<a href=\"%1\">%2</a>")
        .arg(ZyProductInfo::instance()->extendParam("about3DUrl").toHtmlEscaped(), text.toHtmlEscaped());
}
