#pragma once

#include "zaruvi/Records.h"

#include <QImage>
#include <QObject>

/// The engine's view of a single source: its probes now; its live preview is built on the same source reader and
/// picture pipeline as the converter.
class QFFPreviewWrapper : public QObject {
    Q_OBJECT

public:
    explicit QFFPreviewWrapper(QObject* parent = nullptr);
    ~QFFPreviewWrapper() override;

    /// Describes a source. False when it can't be read as media; `info` then says nothing. Safe on any thread.
    static bool GetFileInfo(const QString& path, AVFileMediaInfo* info);
    /// The same with a thumbnail of at most `size` from a little way in; `gotThumbnail` says whether one was made.
    static bool GetFileInfoAndThumbnail(const QString& path, AVFileMediaInfo* info, QSize size, QImage& thumbnail,
                                        bool& gotThumbnail);
};
