// The 3D page of the profile settings dialog, and the help notices that explain the focused control.

#include "vavuridu/widgets/VavuriduSettingDlg.h"

#include "vavuridu/widgets/Vavuridu3DControls.h"

#include "vavuridu/VavuriduItem.h"
#include "vavuridu/VavuriduModel.h"

#include "zaruvi/Records.h"

#include "ui_VavuriduSettingDlg.h"

#include <QEvent>

// Connects the dialog's 3D controls, through the m_3D helper, with stored settings and a preview
// picture, and explains the control that has the focus. Loading takes the 3D type, depth and eye
// swap from the input if there is one, else from the profile, and hands them to m_3D; reading goes
// back through the same helper. A change of the switch or the type refreshes the control states
// first and the preview second. The notices take their own path: the event filter sees a focus
// event, finds a text by comparing widget pointers and passes it on for display.
int VavuriduSettingDlg::get3DOutputType(int& depth, bool& swap, bool ignoreSwitch) const
{
    return m_3D.outputType(depth, swap, ignoreSwitch);
}

void VavuriduSettingDlg::set3DOutputType(int type, int depth, bool swap)
{
    m_3D.setOutputType(type, depth, swap);
}

// An input outranks the profile completely: once there is one, the profile's 3D values are not
// consulted, even if the input carries no 3D part. The output is not needed here, so its parameter
// has no name.
void VavuriduSettingDlg::init3DSettingsData(VavuriduItem* profile, const CIInput* input, const COOutput*)
{
    int code = stereo::None;
    int depth = 0;
    bool swap = false;
    if (input) {
        // The video3D fields count only when partMask has the Video3DPart bit. Without it the
        // defaults above stay, and the page shows 3D as off.
        if (input->partMask & CIInput::Video3DPart) {
            code = input->video3D.outputType;
            depth = input->video3D.depth;
            swap = input->video3D.switchLR != 0;
        }
    } else if (profile) {
        code = profile->a3DOutput;
        depth = profile->a3DDepth;
        swap = profile->a3DSwitchLR;
    }
    // With no 3D type, a depth or swap left over in the source is dropped, so None goes to the
    // controls with depth 0 and no swap.
    if (code == stereo::None) {
        depth = 0;
        swap = false;
    }
    set3DOutputType(code, depth, swap);
}

void VavuriduSettingDlg::update3DControlsState()
{
    m_3D.updateState();
}

// The new check state is not used; both calls read the controls themselves, so the slot does the
// same work whichever way the switch went.
void VavuriduSettingDlg::on3DEnableStateChanged(int)
{
    update3DControlsState();
    on3DSettingChanged();
}

void VavuriduSettingDlg::on3DOutputTypeChanged()
{
    update3DControlsState();
    on3DSettingChanged();
}

// Redraws the preview from the current state of the controls. It stores nothing in the profile;
// retriveSettingValue does that.
void VavuriduSettingDlg::on3DSettingChanged()
{
    // Both are here only because get3DOutputType returns them by reference; the picture depends on
    // the type alone.
    int depth = 0;
    bool swap = false;
    // The choice as shown, also while 3D is off.
    const QPixmap picture(previewPicture(get3DOutputType(depth, swap, true)));
    // The picture is stretched to the size the label has at this moment, without keeping its
    // proportions. If it could not be loaded, an empty pixmap clears the label, so the picture of
    // an earlier choice does not stay behind.
    QLabel* preview = m_form->label3DPreview;
    preview->setPixmap(
        picture.isNull() ? QPixmap() : picture.scaled(preview->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// Maps a stereo type code to the picture that is loaded for it. The choice of layout or colors
// decides; depth and eye swap do not change the picture.
QString VavuriduSettingDlg::previewPicture(int code) const
{
    switch (code) {
    case stereo::SideBySide:
        return m_image3D_SBS_LR;
    case stereo::TopBottom:
        return m_image3D_SBS_TB;
    case stereo::TopBottomHalf:
        return m_image3D_SBS_TB_HALF;
    case stereo::RedCyanGray:
        return m_image3D_ANAGLYPH_RC_GRAY;
    case stereo::RedCyanHalf:
        return m_image3D_ANAGLYPH_RC_HALF;
    case stereo::RedCyanColor:
        return m_image3D_ANAGLYPH_RC_COLOR;
    case stereo::RedCyanDubois:
        return m_image3D_ANAGLYPH_RC_DUBOIS;
    case stereo::GreenMagentaGray:
        return m_image3D_ANAGLYPH_GM_GRAY;
    case stereo::GreenMagentaHalf:
        return m_image3D_ANAGLYPH_GM_HALF;
    case stereo::GreenMagentaColor:
        return m_image3D_ANAGLYPH_GM_COLOR;
    case stereo::AmberBlueGray:
        return m_image3D_ANAGLYPH_YB_GRAY;
    case stereo::AmberBlueHalf:
        return m_image3D_ANAGLYPH_YB_HALF;
    case stereo::AmberBlueColor:
        return m_image3D_ANAGLYPH_YB_COLOR;
    // Any code without a case of its own ends here, stereo::None included, so the preview falls
    // back to the half-width side-by-side picture instead of going blank.
    default:
        return m_image3D_SBS_LR_HALF;
    }
}

// Renews the texts that are set in code, as entries already added to a box keep the language they
// were added in.
void VavuriduSettingDlg::retranslateUi()
{
    Ui::VavuriduSettingDlg& ui = *m_form;
    // The rows are built again with the same zoom codes as data, in the same order as in
    // initcmbZoomMode. Keep the two lists alike, because other code finds a mode by its data and
    // the first mode by row 0.
    if (m_zoomSettingEnabled) {
        ui.cmbZoomMode->clear();
        ui.cmbZoomMode->addItem(tr("Letterbox"), int(zoom::Letterbox));
        ui.cmbZoomMode->addItem(tr("Medium"), int(zoom::Medium));
        ui.cmbZoomMode->addItem(tr("Pan & Scan"), int(zoom::PanAndScan));
        ui.cmbZoomMode->addItem(tr("Full"), int(zoom::Full));
        // Clearing the box lost its selection, so Letterbox is current from here until a mode is
        // selected again.
        ui.cmbZoomMode->setCurrentIndex(0);
    }
    m_3D.fillAnaglyphs("VavuriduSettingDlg");
    ui.labelAbout3DUrl->setText(Vavuridu3DControls::about3DLink(tr("Learn more about 3D format")));
}

// Works only for objects on which this dialog is installed as event filter. It watches the focus
// and does not consume the event itself; the base class decides on that.
bool VavuriduSettingDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // A control without a notice gives an empty string, and then the notice of the last
        // explained control stays in view.
        if (const QString notice = noticeFor(watched); !notice.isEmpty())
            updateHelpNotice(notice);
    }
    return ZyDialogBase::eventFilter(watched, event);
}

// Finds the text by identity of the widget, not by its object name. The text is translated on each
// call, so a new language shows with the next focus change. A new control needs a branch here, or
// focusing it changes nothing.
QString VavuriduSettingDlg::noticeFor(const QObject* control) const
{
    const Ui::VavuriduSettingDlg& ui = *m_form;
    // This button has no text of its own. The lookup calls itself with the checked layout button,
    // and as each of those has its own branch below, it goes just one level deep.
    if (control == ui.radio3DSplitScreen) {
        // The split screen explains the layout that is chosen.
        for (const QRadioButton* layout :
             {ui.radio3DSideHalf, ui.radio3DSide, ui.radioTopBottomHalf, ui.radioTopBottom})
            if (layout->isChecked())
                return noticeFor(layout);
        // With no layout checked there is nothing to explain, and the empty result keeps the
        // present notice.
        return {};
    }
    if (control == ui.cmbProfile)
        return tr("Select the output format from the \"Profile\" list.");
    if (control == ui.cmbVideoCodecs)
        return tr("The \"Encoder\" stands for Video Codec, convert media files to the selected format.");
    if (control == ui.cmbResolutions)
        return tr("The \"Resolution\" means the video size in Width(pixels)*Height(pixels).  You can choose a similar "
                  "size for your playback device screen resolution.");
    if (control == ui.cmbOutputAspectRatio)
        return tr("The \"Aspect Ratio\" means width to height ratio according to the screen aspect of the playback "
                  "device. The supported input formats like 4:3, 16:9 or 1.33:1, 1.77:1.Note: For the characteristic "
                  "of certain encoder itself, the setting may not be applied.");
    if (control == ui.cmbFrameRates)
        return tr("Set how many frames should be displayed per second (FPS). Higher frame rate increases the "
                  "smoothness when played back, and usually 25--30 frame per second can provide you with a very good "
                  "viewing experience.");
    if (control == ui.cmbVideoBitrates)
        return tr("The \"Video Bitrate\" refers to either a constant number of bits used to Encode each second of "
                  "video, or the average number per second (in kbit/s). The Video Bitrate is bigger, the image "
                  "quality is better.");
    if (control == ui.cmbZoomMode)
        return tr("The \"Zoom Mode\" can deal with the blank edge when the aspect ratio of the original and the output "
                  "is different.");
    if (control == ui.cmbAudioCodecs)
        return tr("The \"Encoder\" stands for Audio Codec, convert media files to the selected format.");
    if (control == ui.cmbSampleRates)
        return tr("The \"Sample Rate\" refers to the sampling Frequency of an analog to digital conversion (or analog "
                  "capture). Sample Rate is measured in samples per second, where 1 Sample per second is equivalent "
                  "to a sampling frequency of 1Hz. The higher Sample Rate, the better aural effect.");
    if (control == ui.cmbChannels)
        return tr("In this setting, you can select the number of channals including 1(Mono), 2(Stereo) and 5.1.Note: "
                  "Your selected audio track input has the same channels when using 5.1 channels or higher audio "
                  "output.");
    if (control == ui.cmbAudioBitrates)
        return tr("The \"Audio Bitrate\" refers to either a constant number of bits used to Encode each second of "
                  "audio, or the average number per second (in kbit/s). The Audio Bitrate is bigger, the sound "
                  "quality is better.");
    if (control == ui.chk3DEnable)
        return tr("Check this option to turn on 3D settings. Uncheck to turn off 3D settings.");
    // The button and the list of color pairs it belongs with share one text, as do the depth
    // slider and its spin box below.
    if (control == ui.radio3DAnaglyph || control == ui.cmb3DAnaglyph)
        return tr("Anaglyph images are used to provide a stereoscopic 3D effect, when viewed with glasses where the "
                  "two lenses are different (usually chromatically opposite) colors, such as red and cyan. Images are "
                  "made up of two color layers, superimposed, but offset with respect to each other to produce a "
                  "depth effect. To view Anaglyph 3D video, all you need is a pair of archetypical 3D glasses. No "
                  "special hardware or software needed.");
    if (control == ui.radio3DSideHalf)
        return tr("Side-by-Side(Half-Width) 3D video consists of two halves on the left and right, with the entire "
                  "frame for the left eye scaled down horizontally to fit the left-half of the frame, and the entire "
                  "frame for the right eye scaled down horizontally to fit the right side of the frame. More "
                  "specialized hardware are needed to play Side-by-Side 3D videos, including a 3D PC or 3D TV and a "
                  "pair of assorted glasses.");
    if (control == ui.radio3DSide)
        return tr("Side-by-Side 3D video consists of the entire frame on the left and right, with the left eye "
                  "horizontally to fit the left side of the frame, and the right eye horizontally to fit the right "
                  "side of the frame. More specialized hardware are needed to play Side-by-Side 3D videos, including a "
                  "3D PC or 3D TV and a pair of assorted glasses.");
    if (control == ui.radioTopBottomHalf)
        return tr("Top and Bottom(Half-Height) 3D video consists of two halves on the top and bottom, with the entire "
                  "frame for the left eye scaled down vertically to fit the top-half of the frame, and the entire "
                  "frame for the right eye scaled down vertically to fit the bottom side of the frame. More "
                  "specialized hardware are needed to play Side-by-Side 3D videos, including a 3D PC or 3D TV and a "
                  "pair of assorted glasses.");
    if (control == ui.radioTopBottom)
        return tr("Top and Bottom 3D video consists of the entire frame on the top and bottom, with the left eye "
                  "vertically to fit the top side of the frame, and the right eye vertically to fit the bottom side "
                  "of the frame. More specialized hardware are needed to play Side-by-Side 3D videos, including a 3D "
                  "PC or 3D TV and a pair of assorted glasses.");
    if (control == ui.slider3DDepth || control == ui.spin3DDepth)
        return tr("Adjust 3D Depth to achieve the perfect visual effect and comfort level. The more 3D Depth, the "
                  "stronger space sense but the lower comfort level.");
    if (control == ui.chk3DSwitchLR)
        return tr("Change the viewed frame of left and right eyes to adjust the output effect. Checking this option "
                  "and unchecking, you can get the opposite space sense.");
    // The empty string is the agreed sign for "no notice" that eventFilter tests for.
    return {};
}
