#pragma once

#include <QSize>
#include <QString>

class VavuriduItem;

/// What some encoders and containers refuse, known when a profile is chosen rather than at the end of a batch.
namespace encoderlimits {

/// Why a profile can't make frames of `frame` (the whole frame, both eyes of a full 3D layout included); empty when
/// it can. DV and H.263 write only a few fixed sizes.
QString frameRefusal(const QString& videoCodec, QSize frame);

/// Whether a profile's container holds no file without a sound stream, as AMV's does.
bool needsSound(const VavuriduItem& profile);

} // namespace encoderlimits
