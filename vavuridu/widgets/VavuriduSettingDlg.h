#pragma once

#include "vavuridu/widgets/Vavuridu3DControls.h"

#include "framework/ZyDialogBase.h"

#include <QDialogButtonBox>
#include <QModelIndex>
#include <QPointer>
#include <QStringList>

#include <memory>

class QAbstractButton;
class QButtonGroup;
class VavuriduItem;
class VavuriduModel;
struct CIInput;
struct COOutput;

namespace Ui {
class VavuriduSettingDlg;
}

/// "Profile Settings": the user picks a profile, looks at and edits its video, audio and 3D settings within the
/// choices it offers, saves them as a profile of their own, or deletes one of their own. The dialog never changes a
/// stored profile: edits live in its controls, and the caller reads them back after acceptance as a copy of the
/// chosen profile (`getUserSettings`). Only the user's profiles, the default index, the recent list and the zoom
/// store change in the catalogue.
///
/// The class is spread over three files: this one's source (the form, the life cycle, Save As and Delete), the
/// choices (filling the setting boxes from a profile, reading and checking them back), and the 3D page with the
/// help notices.
class VavuriduSettingDlg : public ZyDialogBase {
    Q_OBJECT
    // Pictures of the 3D outputs, set by the skin.
    Q_PROPERTY(QString image3D_SBS_LR READ image3D_SBS_LR WRITE setImage3D_SBS_LR)
    Q_PROPERTY(QString image3D_SBS_LR_HALF READ image3D_SBS_LR_HALF WRITE setImage3D_SBS_LR_HALF)
    Q_PROPERTY(QString image3D_SBS_TB READ image3D_SBS_TB WRITE setImage3D_SBS_TB)
    Q_PROPERTY(QString image3D_SBS_TB_HALF READ image3D_SBS_TB_HALF WRITE setImage3D_SBS_TB_HALF)
    Q_PROPERTY(QString image3D_ANAGLYPH_RC_GRAY READ image3D_ANAGLYPH_RC_GRAY WRITE setImage3D_ANAGLYPH_RC_GRAY)
    Q_PROPERTY(QString image3D_ANAGLYPH_RC_HALF READ image3D_ANAGLYPH_RC_HALF WRITE setImage3D_ANAGLYPH_RC_HALF)
    Q_PROPERTY(QString image3D_ANAGLYPH_RC_COLOR READ image3D_ANAGLYPH_RC_COLOR WRITE setImage3D_ANAGLYPH_RC_COLOR)
    Q_PROPERTY(QString image3D_ANAGLYPH_RC_DUBOIS READ image3D_ANAGLYPH_RC_DUBOIS WRITE setImage3D_ANAGLYPH_RC_DUBOIS)
    Q_PROPERTY(QString image3D_ANAGLYPH_GM_GRAY READ image3D_ANAGLYPH_GM_GRAY WRITE setImage3D_ANAGLYPH_GM_GRAY)
    Q_PROPERTY(QString image3D_ANAGLYPH_GM_HALF READ image3D_ANAGLYPH_GM_HALF WRITE setImage3D_ANAGLYPH_GM_HALF)
    Q_PROPERTY(QString image3D_ANAGLYPH_GM_COLOR READ image3D_ANAGLYPH_GM_COLOR WRITE setImage3D_ANAGLYPH_GM_COLOR)
    Q_PROPERTY(QString image3D_ANAGLYPH_YB_GRAY READ image3D_ANAGLYPH_YB_GRAY WRITE setImage3D_ANAGLYPH_YB_GRAY)
    Q_PROPERTY(QString image3D_ANAGLYPH_YB_HALF READ image3D_ANAGLYPH_YB_HALF WRITE setImage3D_ANAGLYPH_YB_HALF)
    Q_PROPERTY(QString image3D_ANAGLYPH_YB_COLOR READ image3D_ANAGLYPH_YB_COLOR WRITE setImage3D_ANAGLYPH_YB_COLOR)

public:
    using ProfileUsableCallBack = bool (*)(void* userData, VavuriduItem* profile);

    explicit VavuriduSettingDlg(QWidget* parent = nullptr);
    ~VavuriduSettingDlg() override;

    /// Call before init(): without it the zoom choice is hidden and never filled.
    void setZoomSettingEnabled(bool enabled) { m_zoomSettingEnabled = enabled; }
    /// The records, when given, are the caller's task: they decide what its own profile shows. False for no model.
    bool init(VavuriduModel* model, const QModelIndex& index, const CIInput* input, const COOutput* output);
    /// Asked, with a temporary copy carrying the edited values, before the dialog accepts.
    void setCheckProfileUsableCallBack(ProfileUsableCallBack callback, void* userData);

    /// Whether the outcome differs from what the caller's task already has.
    bool isModified();
    QModelIndex selectedItemIndex() const;
    /// Copies the chosen profile with the edited values into `out`, which keeps its own name and id.
    bool getUserSettings(VavuriduItem* out);
    int getzoomSetting() const;
    /// Whether 5.1 sound may be chosen with the encoder.
    bool allows51(const QString& codec) const { return m_encoders51.contains(codec); }
    /// Whether the encoder takes that bitrate at that sample rate and number of channels; else the reason.
    static bool isAudioParameterValid(const QString& codec, int sampleRate, int channels, int bitrate,
                                      QString& message);

#define VAVURIDU_IMAGE_PROPERTY(name, setter)                                                                          \
    QString name() const                                                                                               \
    {                                                                                                                  \
        return m_##name;                                                                                               \
    }                                                                                                                  \
    void setter(const QString& path)                                                                                   \
    {                                                                                                                  \
        m_##name = path;                                                                                               \
    }
    VAVURIDU_IMAGE_PROPERTY(image3D_SBS_LR, setImage3D_SBS_LR)
    VAVURIDU_IMAGE_PROPERTY(image3D_SBS_LR_HALF, setImage3D_SBS_LR_HALF)
    VAVURIDU_IMAGE_PROPERTY(image3D_SBS_TB, setImage3D_SBS_TB)
    VAVURIDU_IMAGE_PROPERTY(image3D_SBS_TB_HALF, setImage3D_SBS_TB_HALF)
    VAVURIDU_IMAGE_PROPERTY(image3D_ANAGLYPH_RC_GRAY, setImage3D_ANAGLYPH_RC_GRAY)
    VAVURIDU_IMAGE_PROPERTY(image3D_ANAGLYPH_RC_HALF, setImage3D_ANAGLYPH_RC_HALF)
    VAVURIDU_IMAGE_PROPERTY(image3D_ANAGLYPH_RC_COLOR, setImage3D_ANAGLYPH_RC_COLOR)
    VAVURIDU_IMAGE_PROPERTY(image3D_ANAGLYPH_RC_DUBOIS, setImage3D_ANAGLYPH_RC_DUBOIS)
    VAVURIDU_IMAGE_PROPERTY(image3D_ANAGLYPH_GM_GRAY, setImage3D_ANAGLYPH_GM_GRAY)
    VAVURIDU_IMAGE_PROPERTY(image3D_ANAGLYPH_GM_HALF, setImage3D_ANAGLYPH_GM_HALF)
    VAVURIDU_IMAGE_PROPERTY(image3D_ANAGLYPH_GM_COLOR, setImage3D_ANAGLYPH_GM_COLOR)
    VAVURIDU_IMAGE_PROPERTY(image3D_ANAGLYPH_YB_GRAY, setImage3D_ANAGLYPH_YB_GRAY)
    VAVURIDU_IMAGE_PROPERTY(image3D_ANAGLYPH_YB_HALF, setImage3D_ANAGLYPH_YB_HALF)
    VAVURIDU_IMAGE_PROPERTY(image3D_ANAGLYPH_YB_COLOR, setImage3D_ANAGLYPH_YB_COLOR)
#undef VAVURIDU_IMAGE_PROPERTY

public slots:
    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

    void updateHelpNotice(const QString& text);
    void retranslateUi();

private slots:
    void onCurrentItemIndexChanged(const QModelIndex& index);
    void onBtnProfileSaveAsClicked();
    void onBtnProfileDeleteClicked();
    void on3DEnableStateChanged(int state);
    void on3DOutputTypeChanged();
    void on3DSettingChanged();
    void onBtnBoxClicked(QAbstractButton* button);
    void onCmbAudioCodecsChanged(int index);
    void onCmbChannelsChanged(int index);
    void removeUserProfile();

private:
    // The dialog (VavuriduSettingDlg.cpp).
    void updateUIControlsState(const QModelIndex& index);
    bool isProfileUsable();
    QDialogButtonBox::StandardButton querySavingModification();
    VavuriduItem* currentProfile() const;
    bool isUserDefined(const VavuriduItem* profile) const;
    /// The index to show once the profile to remove has gone.
    QModelIndex indexAfterRemoval(const VavuriduItem* profile) const;

    // The choices (VavuriduSettingDlgChoices.cpp).
    bool loadProfileItemData(const QModelIndex& index, const CIInput* input, const COOutput* output);
    void initcmbVideoCodecs(VavuriduItem* profile, const COOutput* output);
    void initcmbResolutions(VavuriduItem* profile, const COOutput* output);
    void initcmbOutputAspectRatio(VavuriduItem* profile, const COOutput* output);
    void initcmbFrameRates(VavuriduItem* profile, const COOutput* output);
    void initcmbVideoBitrates(VavuriduItem* profile, const COOutput* output);
    void initcmbZoomMode(VavuriduItem* profile, const CIInput* input, const COOutput* output);
    void initcmbAudioCodecs(VavuriduItem* profile, const COOutput* output);
    void initcmbSampleRates(VavuriduItem* profile, const COOutput* output);
    void initcmbChannels(VavuriduItem* profile, const COOutput* output);
    /// Leaves only the audio bitrates choosable that the chosen encoder writes at the chosen sample rate.
    void offerWrittenAudioBitrates();
    void initcmbAudioBitrates(VavuriduItem* profile, const COOutput* output);
    bool retriveSettingValue(VavuriduItem* out, bool showMessages);
    bool CalcPrimeNumber(int& a, int& b);
    void restoreDefaultSettings();

    // The 3D page and the notices (VavuriduSettingDlg3D.cpp).
    int get3DOutputType(int& depth, bool& swap, bool ignoreSwitch) const;
    void set3DOutputType(int type, int depth, bool swap);
    void init3DSettingsData(VavuriduItem* profile, const CIInput* input, const COOutput* output);
    void update3DControlsState();
    QString previewPicture(int code) const;
    QString noticeFor(const QObject* control) const;

    std::unique_ptr<Ui::VavuriduSettingDlg> m_form;
    Vavuridu3DControls m_3D; ///< The 3D page's controls, in the form.
    QPointer<VavuriduModel> m_model;
    QModelIndex m_initialIndex;
    const CIInput* m_input = nullptr;
    const COOutput* m_output = nullptr;
    bool m_zoomSettingEnabled = false;
    ProfileUsableCallBack m_profileUsable = nullptr;
    void* m_profileUsableData = nullptr;
    VavuriduItem* m_profileToRemove = nullptr;
    QStringList m_encoders51;
    QButtonGroup* m_familyGroup = nullptr;
    QButtonGroup* m_layoutGroup = nullptr;

    QString m_image3D_SBS_LR;
    QString m_image3D_SBS_LR_HALF;
    QString m_image3D_SBS_TB;
    QString m_image3D_SBS_TB_HALF;
    QString m_image3D_ANAGLYPH_RC_GRAY;
    QString m_image3D_ANAGLYPH_RC_HALF;
    QString m_image3D_ANAGLYPH_RC_COLOR;
    QString m_image3D_ANAGLYPH_RC_DUBOIS;
    QString m_image3D_ANAGLYPH_GM_GRAY;
    QString m_image3D_ANAGLYPH_GM_HALF;
    QString m_image3D_ANAGLYPH_GM_COLOR;
    QString m_image3D_ANAGLYPH_YB_GRAY;
    QString m_image3D_ANAGLYPH_YB_HALF;
    QString m_image3D_ANAGLYPH_YB_COLOR;
};
