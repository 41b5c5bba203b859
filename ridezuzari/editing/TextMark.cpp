/*
 * Draws a text on a transparent picture of its own size and saves it as PNG.
 */
#include "ridezuzari/editing/TextMark.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

namespace textmark {

bool render(const QString& text, const QFont& font, const QColor& colour, const QString& path, QSize& size)
{
    const QRect bounds = QFontMetrics(font).boundingRect(text);
    // At least 1 by 1, as an empty text has no extent and a QImage without one can't be painted
    // on.
    size = QSize(std::max(bounds.width(), 1), std::max(bounds.height(), 1));
    QImage picture(size, QImage::Format_ARGB32);
    {
        QPainter painter(&picture);
        // Source mode overwrites the uninitialised pixels with transparency; blending a
        // transparent colour over them would change nothing.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(picture.rect(), QColor(0, 0, 0, 0));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(picture.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    // `size` is already set here, even though nothing is written.
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG") && file.commit();
}

} // namespace textmark
