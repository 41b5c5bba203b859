#include "raziredu/ZyVideoViewer.h"

#include "framework/ZyResourceMgr.h"

#include <QImageReader>
#include <QPainter>

#include <cmath>

ZyVideoViewer::ZyVideoViewer(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize ZyVideoViewer::calcVideoHint(int width, const QSize& size, int aspectNum, int aspectDen)
{
    const double aspect = aspectNum > 0 && aspectDen > 0 ? double(aspectNum) / aspectDen
                          : size.height() > 0            ? double(size.width()) / size.height()
                                                         : 4.0 / 3.0;
    const int even = std::max(2, width & ~1);
    return {even, std::max(2, int(std::lround(even / aspect)) & ~1)};
}

QSize ZyVideoViewer::calcVideoHint(const QSize& size, int aspectNum, int aspectDen) const
{
    return calcVideoHint(width(), size, aspectNum, aspectDen);
}

void ZyVideoViewer::setInputVideo(const QSize& size, bool is3D, bool topBottom, bool half)
{
    m_eye = size;
    update3DInput(is3D, topBottom, half);
    updateGeometry();
}

void ZyVideoViewer::update3DInput(bool is3D, bool topBottom, bool /*half*/)
{
    m_is3D = is3D;
    m_topBottom = topBottom;
    update();
}

void ZyVideoViewer::setAspectRatio(int num, int den)
{
    m_aspect = num > 0 && den > 0 ? QSize(num, den) : QSize();
    updateGeometry();
    update();
}

void ZyVideoViewer::setShowStaticPicture(bool show, const QString& path)
{
    m_showStatic = show;
    if (show) {
        QImageReader reader(path);
        // Vector pictures are drawn at the size they will be shown at.
        if (reader.supportsOption(QImageIOHandler::ScaledSize) && reader.size().isValid())
            reader.setScaledSize(
                reader.size().scaled(size().expandedTo({64, 64}) * devicePixelRatio(), Qt::KeepAspectRatio));
        m_static = reader.read();
    } else {
        m_static = {};
    }
    update();
}

void ZyVideoViewer::onUpdateVideo(const QImage& frame)
{
    m_frame = frame;
    update();
}

void ZyVideoViewer::clearVideo()
{
    m_frame = {};
    update();
}

QSize ZyVideoViewer::displayShape() const
{
    QSize shape = m_eye.isEmpty() ? m_frame.size() : m_eye;
    if (!m_aspect.isEmpty() && !shape.isEmpty())
        shape.setHeight(std::max(1, shape.width() * m_aspect.height() / m_aspect.width()));
    if (m_is3D && !m_eye.isEmpty())
        shape = m_topBottom ? QSize(shape.width(), shape.height() * 2) : QSize(shape.width() * 2, shape.height());
    return shape;
}

QRect ZyVideoViewer::pictureRect() const
{
    const QSize shape = displayShape();
    if (shape.isEmpty())
        return rect();
    const QSize shown = shape.scaled(size(), Qt::KeepAspectRatio);
    return {QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown};
}

QRect ZyVideoViewer::firstEyeRect() const
{
    const QRect picture = pictureRect();
    if (!m_is3D)
        return picture;
    return m_topBottom ? QRect(picture.topLeft(), QSize(picture.width(), picture.height() / 2))
                       : QRect(picture.topLeft(), QSize(picture.width() / 2, picture.height()));
}

QSize ZyVideoViewer::sizeHint() const
{
    const QSize shape = displayShape();
    return shape.isEmpty() ? QSize(ZyResourceMgr::scaled(320), ZyResourceMgr::scaled(180)) : shape;
}

void ZyVideoViewer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_showStatic) {
        if (!m_static.isNull()) {
            const QSize shown = m_static.size().scaled(size().boundedTo(m_static.size()), Qt::KeepAspectRatio);
            painter.drawImage(QRect(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown),
                              m_static);
        }
        return;
    }
    if (!m_frame.isNull())
        painter.drawImage(pictureRect(), m_frame);
}
