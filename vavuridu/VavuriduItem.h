#pragma once

#include "vavuridu/VavuriduModelItem.h"

struct CIInput;
struct COOutput;

/// One output profile: a plain record of what an output record is filled from, and of the choices that the profile
/// settings dialog offers. The task model reads and writes the public fields directly; their units are those of the
/// same-named fields of `COOutput`, so that a profile goes into an output record and back without conversion.
class VavuriduItem : public VavuriduModelItem {
    Q_OBJECT

public:
    explicit VavuriduItem(QObject* parent = nullptr);
    /// A copy of another profile's settings, without its id, name, sequence and model; the defaults for null.
    VavuriduItem(const VavuriduItem* other, QObject* parent);

    /// Takes every setting but the id, the name, the sequence and the model. False, and nothing changed, for null.
    bool copy(const VavuriduItem* other);
    /// Takes the edited values of an output record and the 3D block of its input record. Both must be valid.
    bool adjustByOutput(const CIInput* input, const COOutput* output);

    bool isCUDASupportVideoCodec(const QString& codec) const;
    bool isATISupportVideoCodec(const QString& codec) const;
    bool is3DProfile() const { return getFlags() & Flag3D; }

    int profileID() const { return m_profileId; }
    void setProfileID(int id) { m_profileId = id; }

    int itemType() const override { return Profile; }
    int preferredWidth(const QStyleOptionViewItem&, const QModelIndex&) const override { return 0; }
    int preferredHeight(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paintItem(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QPixmap showIcon() const override { return iconLarge(); }

private:
    bool isNamedByUser() const override;

    int m_profileId = -1;

public:
    QString profileIcon;      ///< Small icon file name, as stored.
    QString profileIconLarge; ///< Large icon file name, as stored.
    QString formatExt;        ///< Output extension with its dot, such as ".mp4".
    QString formatName;       ///< Container format of the engine.
    int audioFormat = 0;      ///< Non-zero: sound only.
    int a3DOutput = 0;        ///< A 3D output code; 0 for none.
    int a3DDepth = 0;         ///< 1 to 50 while 3D is on.
    bool a3DSwitchLR = false;
    QString videoCodecName;
    int width = 0;
    int height = 0;
    int keepOriFrameRate = 0;
    int frameRate = 0;         ///< Frames per 1000 seconds; -1 keeps the source's.
    int videoBitRate = 0;      ///< Bit/s.
    int displayRatioWidth = 0; ///< 0:0 is automatic.
    int displayRatioHeight = 0;
    QString audioCodecName;
    int sampleRate = 0;   ///< Hz.
    int audioBitRate = 0; ///< Bit/s.
    int channel = 0;
    QString extraParam;
    // Choices of the settings dialog: comma-separated "value$label" entries; resolutions are "width*height".
    QString videoCodecs;
    QString resolutions;
    QString frameRates;
    QString videoBitRates;
    QString audioCodecs;
    QString sampleRates;
    QString audioBitRates;
    QString channels;
};
