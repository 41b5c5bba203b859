/*
 * Runs a dialog around a profile box: it builds and wires the form, loads the picked profile into
 * the setting boxes, and handles acceptance, leaving, Save As and Delete. init() hands the model
 * to the box; from then on the box's current index decides which profile is meant, and its change
 * signal reloads the controls. Edits stay in the controls until retriveSettingValue() writes them
 * into a copy, for the usability check, for Save As or for the caller. Deleting takes two steps:
 * the box moves to another profile, then a timer runs the removal.
 */
#include "vavuridu/widgets/VavuriduSettingDlg.h"

#include "vavuridu/VavuriduAllGroup.h"
#include "vavuridu/VavuriduItem.h"
#include "vavuridu/VavuriduModel.h"
#include "vavuridu/VavuriduUserGroup.h"

#include "framework/Framework.h"
#include "framework/ZyInputDialog.h"
#include "framework/ZyMessageBox.h"
#include "framework/ZyProductInfo.h"
#include "framework/ZyResourceMgr.h"

#include "ui_VavuriduSettingDlg.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

/// Deferrals that let the event loop run first.
constexpr int SoonMs = 1;
constexpr int MaxProfileNameLength = 255;

/// A name as typed or pasted, without control characters (which no list can show and no file can hold) and
/// without blanks around it.
QString cleanedName(QString name)
{
    // Control characters go first, because they could shield a blank from trimming: a control
    // character followed by " Clip" leaves " Clip", which then becomes "Clip". Tabs and line
    // breaks count as control characters, so they vanish inside the name too.
    name.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return name.trimmed();
}

} // namespace

VavuriduSettingDlg::VavuriduSettingDlg(QWidget* parent)
    : ZyDialogBase(parent), m_form(std::make_unique<Ui::VavuriduSettingDlg>())
{
    m_form->setupUi(this);
    Ui::VavuriduSettingDlg& ui = *m_form;
    m_3D = {ui.chk3DEnable,   ui.radio3DAnaglyph, ui.cmb3DAnaglyph,  ui.radio3DSplitScreen,
            ui.radio3DSide,   ui.radio3DSideHalf, ui.radioTopBottom, ui.radioTopBottomHalf,
            ui.slider3DDepth, ui.spin3DDepth,     ui.chk3DSwitchLR};
    Framework::customStyleNoEtchWin8(ui.zyDialogExClient);
    // Two groups, each exclusive in itself: picking a layout such as top-bottom does not uncheck
    // the split screen button.
    m_familyGroup = new QButtonGroup(this);
    m_familyGroup->addButton(ui.radio3DAnaglyph);
    m_familyGroup->addButton(ui.radio3DSplitScreen);
    m_layoutGroup = new QButtonGroup(this);
    for (QAbstractButton* button : {ui.radio3DSideHalf, ui.radio3DSide, ui.radioTopBottomHalf, ui.radioTopBottom})
        m_layoutGroup->addButton(button);

    retranslateUi();
    ui.buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);

    setMinimumWidth(ZyResourceMgr::scaled(width()));
    for (QWidget* label :
         {ui.label_2, ui.label_3, ui.label_4, ui.label_5, ui.label_6, ui.label_7, ui.label_8, ui.label_9, ui.label_10})
        label->setMinimumWidth(ZyResourceMgr::scaled(96));
    ui.lblNotice->setMinimumHeight(ZyResourceMgr::scaled(80));
    ui.lblNotice->setMaximumHeight(ZyResourceMgr::scaled(80));

    // Width and height are whole numbers without leading zeros, joined by an asterisk: "1280*720"
    // passes, "0*720" does not.
    ui.cmbResolutions->setValidator(new QRegularExpressionValidator(QRegularExpression(R"([1-9]\d*\*[1-9]\d*)"), this));
    // A number above zero with at most two decimals: "16", "2.35", "0.5" and "0.05" match, "0" and
    // "0.00" do not. The validator below takes one such number or two with a colon, so both "2.35"
    // and "16:9" are valid.
    const QString positive = R"((([1-9]\d*(\.\d{1,2})?)|(0\.(([1-9]\d?)|(0[1-9])))))";
    ui.cmbOutputAspectRatio->setValidator(
        new QRegularExpressionValidator(QRegularExpression(positive + "(:" + positive + ")?"), this));

    for (QWidget* watched :
         std::initializer_list<QWidget*>{ui.cmbProfile, ui.cmbVideoCodecs, ui.cmbResolutions, ui.cmbOutputAspectRatio,
                                         ui.cmbFrameRates, ui.cmbVideoBitrates, ui.cmbZoomMode, ui.cmbAudioCodecs,
                                         ui.cmbSampleRates, ui.cmbChannels, ui.cmbAudioBitrates})
        watched->installEventFilter(this);
    ui.groupBox_3->setVisible(ZyProductInfo::instance()->isOn("enableShow3DSettings"));
    for (QWidget* watched :
         std::initializer_list<QWidget*>{ui.chk3DEnable, ui.radio3DAnaglyph, ui.cmb3DAnaglyph, ui.radio3DSplitScreen,
                                         ui.radio3DSideHalf, ui.radio3DSide, ui.radioTopBottomHalf, ui.radioTopBottom,
                                         ui.slider3DDepth, ui.spin3DDepth, ui.chk3DSwitchLR})
        watched->installEventFilter(this);

    // allows51() looks a codec up here by its exact name, in the same letter case.
    m_encoders51 = {"libfaac", "pcm_s16le", "pcm_s16be", "ac3", "wmapro_dmo", "flac"};
    connect(ui.buttonBox, &QDialogButtonBox::accepted, this, &VavuriduSettingDlg::accept);
    connect(ui.buttonBox, &QDialogButtonBox::rejected, this, &VavuriduSettingDlg::reject);
    connect(ui.cmbProfile, &VavuriduBox::currentItemIndexChanged, this, &VavuriduSettingDlg::onCurrentItemIndexChanged);
    connect(ui.btnProfileSaveAs, &QPushButton::clicked, this, &VavuriduSettingDlg::onBtnProfileSaveAsClicked);
    connect(ui.btnProfileDelete, &QPushButton::clicked, this, &VavuriduSettingDlg::onBtnProfileDeleteClicked);
    // Restore Defaults has neither the accept nor the reject role, so it reaches the dialog only
    // through clicked().
    connect(ui.buttonBox, &QDialogButtonBox::clicked, this, &VavuriduSettingDlg::onBtnBoxClicked);
    // activated() comes only from a choice by the user, so filling these boxes from a profile does
    // not run the handlers halfway through.
    connect(ui.cmbAudioCodecs, &QComboBox::activated, this, &VavuriduSettingDlg::onCmbAudioCodecsChanged);
    connect(ui.cmbChannels, &QComboBox::activated, this, &VavuriduSettingDlg::onCmbChannelsChanged);
    connect(ui.cmbSampleRates, &QComboBox::activated, this, &VavuriduSettingDlg::offerWrittenAudioBitrates);
    connect(ui.chk3DEnable, &QCheckBox::stateChanged, this, &VavuriduSettingDlg::on3DEnableStateChanged);
    connect(ui.radio3DAnaglyph, &QRadioButton::toggled, this, &VavuriduSettingDlg::on3DOutputTypeChanged);
    connect(ui.radio3DSplitScreen, &QRadioButton::toggled, this, &VavuriduSettingDlg::on3DOutputTypeChanged);
    connect(ui.cmb3DAnaglyph, &QComboBox::currentIndexChanged, this, &VavuriduSettingDlg::on3DSettingChanged);
    for (QRadioButton* button : {ui.radio3DSideHalf, ui.radio3DSide, ui.radioTopBottomHalf, ui.radioTopBottom})
        connect(button, &QRadioButton::toggled, this, &VavuriduSettingDlg::on3DSettingChanged);
    // Slider and spin box drive each other. The loop ends by itself, since setting a value that is
    // already there emits no valueChanged().
    connect(ui.slider3DDepth, &QSlider::valueChanged, ui.spin3DDepth, &QSpinBox::setValue);
    connect(ui.spin3DDepth, &QSpinBox::valueChanged, ui.slider3DDepth, &QSlider::setValue);

    // With the dialog as context, the call is dropped if the dialog is destroyed before the timer
    // fires.
    QTimer::singleShot(SoonMs, this, &VavuriduSettingDlg::on3DSettingChanged);
    postCreateDerivedDialog(true, false, nullptr);
}

VavuriduSettingDlg::~VavuriduSettingDlg() = default;

bool VavuriduSettingDlg::init(VavuriduModel* model, const QModelIndex& index, const CIInput* input,
                              const COOutput* output)
{
    if (!model)
        return false;
    m_model = model;
    // The index and the records are stored before the box gets the model, because a change of the
    // box's current index runs onCurrentItemIndexChanged(), which reads all three.
    m_initialIndex = index;
    // Only the pointers are kept, and they are read again whenever the initial profile is picked.
    // Both records must therefore outlive their use by the dialog.
    m_input = input;
    m_output = output;
    if (!m_zoomSettingEnabled) {
        m_form->cmbZoomMode->hide();
        m_form->label_12->hide();
    }
    m_form->cmbProfile->setProfileModel(model, index);
    return true;
}

void VavuriduSettingDlg::setCheckProfileUsableCallBack(ProfileUsableCallBack callback, void* userData)
{
    m_profileUsable = callback;
    m_profileUsableData = userData;
}

QModelIndex VavuriduSettingDlg::selectedItemIndex() const
{
    return m_form->cmbProfile->currentItemIndex();
}

bool VavuriduSettingDlg::getUserSettings(VavuriduItem* out)
{
    const VavuriduItem* profile = currentProfile();
    if (!out || !profile)
        return false;
    // The stored profile is the base and the edited values go over it, without messages. When
    // reading them fails, the result is false but `out` has already been overwritten.
    out->copy(profile);
    return retriveSettingValue(out, false);
}

int VavuriduSettingDlg::getzoomSetting() const
{
    const QComboBox* zoom = m_form->cmbZoomMode;
    // A box with nothing chosen, as when the zoom choice was never filled, counts as 0.
    return zoom->currentIndex() < 0 ? 0 : zoom->currentData().toInt();
}

void VavuriduSettingDlg::updateHelpNotice(const QString& text)
{
    m_form->lblNotice->setPlainText(text);
}

VavuriduItem* VavuriduSettingDlg::currentProfile() const
{
    return m_model ? m_model->profileByModelIndex(m_form->cmbProfile->currentItemIndex()) : nullptr;
}

bool VavuriduSettingDlg::isUserDefined(const VavuriduItem* profile) const
{
    const VavuriduUserGroup* users = m_model ? m_model->groupUserDefined() : nullptr;
    // A null profile is simply not the user's, so callers may pass the result of currentProfile()
    // unchecked. Membership in the user group decides, not a mark on the profile.
    return profile && users && users->itemIndex(profile) != -1;
}

void VavuriduSettingDlg::onCurrentItemIndexChanged(const QModelIndex& index)
{
    // The task's own values show only for its own profile; any other shows what it stores.
    if (index == m_initialIndex)
        loadProfileItemData(index, m_input, m_output);
    else
        loadProfileItemData(index, nullptr, nullptr);
    // Comes after loading, since the 3D state is worked out from controls that now hold the new
    // profile's values.
    updateUIControlsState(index);
}

void VavuriduSettingDlg::updateUIControlsState(const QModelIndex& index)
{
    const VavuriduItem* profile = m_model ? m_model->profileByModelIndex(index) : nullptr;
    if (!profile)
        return;
    Ui::VavuriduSettingDlg& ui = *m_form;
    ui.btnProfileDelete->setEnabled(isUserDefined(profile));
    // Zero in audioFormat means the profile has video; with any other value the video and 3D
    // choices are disabled.
    const bool video = profile->audioFormat == 0;
    for (QWidget* control :
         std::initializer_list<QWidget*>{ui.cmbVideoCodecs, ui.cmbResolutions, ui.cmbOutputAspectRatio,
                                         ui.cmbFrameRates, ui.cmbVideoBitrates, ui.cmbZoomMode, ui.chk3DEnable})
        control->setEnabled(video);
    if (!video) {
        for (QWidget* control : std::initializer_list<QWidget*>{
                 ui.radio3DAnaglyph, ui.cmb3DAnaglyph, ui.radio3DSplitScreen, ui.radio3DSideHalf, ui.radio3DSide,
                 ui.radioTopBottomHalf, ui.radioTopBottom})
            control->setEnabled(false);
        // Leaves before update3DControlsState(), which is run for video profiles only.
        return;
    }
    update3DControlsState();
    on3DSettingChanged();
}

void VavuriduSettingDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (currentProfile())
        m_form->cmbProfile->setFocus(Qt::OtherFocusReason);
}

void VavuriduSettingDlg::accept()
{
    // When the check fails the dialog stays open with the edits still in its controls.
    if (isProfileUsable())
        QDialog::accept();
}

bool VavuriduSettingDlg::isProfileUsable()
{
    const VavuriduItem* profile = m_model ? m_model->profileByModelIndex(selectedItemIndex()) : nullptr;
    if (!profile)
        return false;
    // Without a callback an existing profile is enough: the edited values are not read or checked
    // here.
    if (!m_profileUsable)
        return true;
    // The edits go into a copy on the stack, so the stored profile stays as it is. The callback
    // must not keep the pointer, which dies on return. It is asked only when the values could be
    // read, and here reading may show messages.
    VavuriduItem copy(profile, nullptr);
    return retriveSettingValue(&copy, true) && m_profileUsable(m_profileUsableData, &copy);
}

QDialogButtonBox::StandardButton VavuriduSettingDlg::querySavingModification()
{
    // An unchanged dialog answers No without asking. Both reject() and closeEvent() get their
    // answer here, so cancelling and closing the window ask the same question.
    if (!isModified())
        return QDialogButtonBox::No;
    return askSaveChanges(tr("Profile Settings"), tr("You have changed some settings. Do you want to save?"));
}

void VavuriduSettingDlg::reject()
{
    leaveWithAnswer(querySavingModification());
}

void VavuriduSettingDlg::closeEvent(QCloseEvent* event)
{
    closeWithAnswer(event, querySavingModification());
}

void VavuriduSettingDlg::onBtnBoxClicked(QAbstractButton* button)
{
    if (m_form->buttonBox->standardButton(button) == QDialogButtonBox::RestoreDefaults)
        restoreDefaultSettings();
}

void VavuriduSettingDlg::changeEvent(QEvent* event)
{
    ZyDialogBase::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The same order as in the constructor: the form's texts first, then the dialog's own,
        // which would otherwise be overwritten by the form's.
        m_form->retranslateUi(this);
        retranslateUi();
    }
}

void VavuriduSettingDlg::onBtnProfileSaveAsClicked()
{
    const VavuriduItem* profile = currentProfile();
    if (!profile)
        return;
    QString name;
    // Asks again until the name is neither empty nor taken. Cancelling the input or either warning
    // leaves at once, and nothing has been created by then.
    for (;;) {
        ZyInputDialog ask(this);
        ask.setWindowTitle(tr("Save As..."));
        ask.setLabelText(tr("Please input the new profile's name:"));
        ask.setTextValue(profile->name());
        ask.setMaxInputLength(MaxProfileNameLength);
        if (ask.exec() != QDialog::Accepted)
            return;
        // Cleaned before both checks, so a name made only of blanks counts as empty, and " Clip "
        // is compared and stored as "Clip".
        name = cleanedName(ask.textValue());
        if (name.isEmpty()) {
            if (ZyMessageBox::warning(this, tr("Save As..."), tr("Please input a name for the new profile."),
                                      ZyMessageBox::Ok | ZyMessageBox::Cancel, ZyMessageBox::Ok,
                                      ZyMessageBox::Cancel) != ZyMessageBox::Ok)
                return;
            continue;
        }
        // The name is looked up among all profiles, not just the user's. Without that group no
        // name counts as taken.
        const VavuriduAllGroup* all = m_model->groupAll();
        if (!all || !all->findProfileByName(name))
            break;
        if (ZyMessageBox::warning(
                this, tr("Save As..."), tr("The name you specified already exists, please input another one."),
                ZyMessageBox::Ok | ZyMessageBox::Cancel, ZyMessageBox::Ok, ZyMessageBox::Cancel) != ZyMessageBox::Ok)
            return;
    }

    auto* saved = new VavuriduItem(profile, m_model);
    VavuriduUserGroup* users = m_model->groupUserDefined();
    // Until addUserProfile() is called, nothing else holds the new profile, so it has to be
    // deleted here when there is no user group or its values cannot be read.
    if (!users || !retriveSettingValue(saved, true)) {
        delete saved;
        return;
    }
    // The new profile started as a copy, so it gets its own id and name before it is added. The id
    // is also the key for the zoom value below.
    saved->setProfileID(users->nextProfileID());
    saved->setNativeName(name);
    saved->setModel(m_model);
    const QModelIndex index = m_model->addUserProfile(saved);
    // The zoom choice is stored in the model under the profile's id, apart from the profile
    // itself; removeUserProfile() clears it separately.
    m_model->addprofileextdata(saved->profileID(), getzoomSetting());
    if (index.isValid()) {
        // Making the new profile current goes through the box's change signal, which loads the
        // controls again from what was just stored.
        m_form->cmbProfile->setCurrentItemIndex(index);
        m_model->addRecentUsedProfile(index);
    }
}

void VavuriduSettingDlg::onBtnProfileDeleteClicked()
{
    VavuriduItem* profile = currentProfile();
    if (!isUserDefined(profile))
        return;
    if (ZyMessageBox::warning(
            this, tr("Delete"), tr("Delete user defined profile \"%1\", are you sure?").arg(profile->name()),
            ZyMessageBox::Yes | ZyMessageBox::No, ZyMessageBox::Yes, ZyMessageBox::Cancel) != ZyMessageBox::Yes)
        return;
    m_profileToRemove = profile;
    // The successor is worked out while the profile is still listed, since its own row is the
    // starting point.
    const QModelIndex next = indexAfterRemoval(profile);
    m_model->setDefaultIndex(next);
    m_form->cmbProfile->setCurrentItemIndex(next);
    // The box has moved on before the profile goes.
    QTimer::singleShot(SoonMs, this, &VavuriduSettingDlg::removeUserProfile);
}

QModelIndex VavuriduSettingDlg::indexAfterRemoval(const VavuriduItem* profile) const
{
    const VavuriduUserGroup* users = m_model->groupUserDefined();
    const int row = users->itemIndex(profile);
    // The next user profile takes over, or the previous one at the end of the list: of three, row
    // 1 gives row 2, and row 2 gives row 1. The rows are counted before the removal.
    if (const int count = users->itemCount(); count >= 2)
        return m_model->index(row + 1 < count ? row + 1 : row - 1, 0, m_model->groupModelIndex(users));

    const QModelIndex defaultIndex = m_model->defaultIndex();
    // The profile to remove is the only one in the user group, so a default outside that group
    // stays valid after the removal.
    if (!isUserDefined(m_model->profileByModelIndex(defaultIndex)))
        return defaultIndex;
    // The default is the very profile being removed, so the product's configured group and profile
    // step in. If either is not in the catalogue, the result is an invalid index.
    const ZyProductInfo* product = ZyProductInfo::instance();
    const VavuriduGroup* group = m_model->groupByID(product->number("profile_group_id"));
    const VavuriduItem* fallback = m_model->profileByID(product->number("profile_item_id"));
    if (!group || !fallback)
        return {};
    return m_model->index(group->itemIndex(fallback), 0, m_model->groupModelIndex(group));
}

void VavuriduSettingDlg::removeUserProfile()
{
    // The catalogue may have been destroyed while the timer ran; the guarded pointer is then null.
    if (!m_model || !m_profileToRemove)
        return;
    const int id = m_profileToRemove->profileID(); // The removal deletes the profile.
    // The member is cleared before the call starts, so nothing that runs during the removal can
    // reach the deleted profile through it.
    m_model->removeUserProfile(std::exchange(m_profileToRemove, nullptr));
    m_model->removeprofileextdata(id);
}
