#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QString>

struct AVWaterMark;

/// What the watermark editor keeps beside the watermark of an input record: the text or picture, and where it goes.
///
/// The record's `waterMark.file` names `activeFileUtf8`, the picture in use. A rendered text lives in a temporary
/// picture file of this record's own, which it deletes when it goes.
class FfWatermarkHelper {
public:
    FfWatermarkHelper();

    /// Creates this record's temporary picture file, unless it has one.
    void createTempPictureFile();
    /// Deletes the temporary picture file; its name stays.
    void removeTempPictureFile();
    /// Gives this record a copy of another's temporary picture.
    void copyPictureFrom(const FfWatermarkHelper& other);

    /// A watermark's place and size in a picture that is `scaleX` and `scaleY` times the size of the output's.
    static AVWaterMark scaled(const AVWaterMark& mark, double scaleX, double scaleY);

    bool enabled = false;
    bool textMode = true;
    QString text;
    QFont font;
    QColor color{255, 255, 255, 255};
    QString tempPictureFile;
    QString pictureFile;
    QByteArray activeFileUtf8;
    // Position and size as fractions of the output picture.
    double x = 0;
    double y = 0;
    double width = 1;
    double height = 1;
};
