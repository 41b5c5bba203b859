#include "zaruvi/picture/SubtitleRenderer.h"

#include "zaruvi/picture/Pipeline.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <limits>
#include <vector>

// Subtitles come as bitmaps placed on the source's canvas (DVD, Blu-ray, DVB) or as text (SubRip, ASS and the like).
// Both are drawn into one picture of the eye's size, which the pipeline burns into each eye.

namespace picture {

namespace {

constexpr double Forever = std::numeric_limits<double>::infinity();

struct Bitmap {
    QImage image;
    QRect rect; ///< On the canvas.
};

struct Entry {
    int id = 0;
    double start = 0;
    double end = Forever; ///< Forever until the next subtitle replaces it.
    std::vector<Bitmap> bitmaps;
    QStringList lines;
};

/// The text of an ASS event line (or of plain text), without its fields, override tags and markup.
QString plainText(const AVSubtitleRect& rect)
{
    QString text;
    if (rect.type == SUBTITLE_ASS && rect.ass) {
        // "ReadOrder, Layer, Style, Name, MarginL, MarginR, MarginV, Effect, Text", or the older form of a whole
        // "Dialogue:" line, with start and end in place of the read order.
        text = QString::fromUtf8(rect.ass);
        const int fields = text.startsWith(QLatin1String("Dialogue:")) ? 9 : 8;
        int at = 0;
        for (int field = 0; field < fields && at >= 0; ++field) {
            const int comma = text.indexOf(',', at);
            at = comma < 0 ? -1 : comma + 1;
        }
        text = at >= 0 ? text.mid(at) : QString();
    } else if (rect.text) {
        text = QString::fromUtf8(rect.text);
    }
    static const QRegularExpression overrides(QStringLiteral("\\{[^}]*\\}"));
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    text.remove(overrides).remove(markup);
    text.replace(QLatin1String("\\N"), QLatin1String("\n"))
        .replace(QLatin1String("\\n"), QLatin1String("\n"))
        .replace(QLatin1String("\\h"), QLatin1String(" "));
    return text.trimmed();
}

QImage bitmapOf(const AVSubtitleRect& rect)
{
    if (rect.w <= 0 || rect.h <= 0 || !rect.data[0] || !rect.data[1] || rect.nb_colors <= 0)
        return {};
    QImage image(rect.w, rect.h, QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    const auto* palette = reinterpret_cast<const std::uint32_t*>(rect.data[1]);
    for (int y = 0; y < rect.h; ++y) {
        const std::uint8_t* indices = rect.data[0] + std::ptrdiff_t(y) * rect.linesize[0];
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < rect.w; ++x)
            row[x] = indices[x] < rect.nb_colors ? palette[indices[x]] : 0; // FFmpeg's palette is ARGB already
    }
    return image;
}

} // namespace

struct SubtitleRenderer::State {
    QSize canvas;
    QSize eye;
    QRect canvasPart; ///< Shown over eyePart.
    QRect eyePart;
    std::vector<Entry> entries;
    int nextId = 1;
    std::vector<int> shownIds;
    QImage shown;
    bool stale = false; ///< The placement has changed since `shown` was drawn.

    QImage draw(const std::vector<const Entry*>& showing) const;
};

SubtitleRenderer::SubtitleRenderer(QSize canvas, QSize eye) : m_state(new State)
{
    m_state->canvas = canvas.isEmpty() ? eye : canvas;
    m_state->eye = eye;
    m_state->canvasPart = QRect(QPoint(), m_state->canvas);
    m_state->eyePart = QRect(QPoint(), eye);
}

void SubtitleRenderer::setPlacement(QRect canvas, QRect eye)
{
    if (canvas.isEmpty() || eye.isEmpty() || (canvas == m_state->canvasPart && eye == m_state->eyePart))
        return;
    m_state->canvasPart = canvas;
    m_state->eyePart = eye;
    m_state->stale = true;
}

void SubtitleRenderer::follow(const Pipeline& pipeline)
{
    const Pipeline::Placement placed = pipeline.placement(m_state->canvas);
    setPlacement(placed.canvas, placed.eye);
}

SubtitleRenderer::~SubtitleRenderer() = default;

void SubtitleRenderer::add(const AVSubtitle& subtitle, double seconds)
{
    const double start = seconds + subtitle.start_display_time / 1000.0;
    // A subtitle without an end shows until the next one; the next one also ends those.
    for (Entry& entry : m_state->entries)
        if (entry.end == Forever && entry.start <= start)
            entry.end = start;
    Entry entry;
    entry.start = start;
    if (subtitle.end_display_time > subtitle.start_display_time && subtitle.end_display_time != UINT32_MAX)
        entry.end = seconds + subtitle.end_display_time / 1000.0;
    for (unsigned i = 0; i < subtitle.num_rects; ++i) {
        const AVSubtitleRect* rect = subtitle.rects[i];
        if (!rect)
            continue;
        if (rect->type == SUBTITLE_BITMAP) {
            const QImage image = bitmapOf(*rect);
            if (!image.isNull())
                entry.bitmaps.push_back({image, QRect(rect->x, rect->y, rect->w, rect->h)});
        } else if (const QString text = plainText(*rect); !text.isEmpty()) {
            entry.lines += text.split('\n');
        }
    }
    if (entry.bitmaps.empty() && entry.lines.isEmpty())
        return; // Only an end for what showed.
    entry.id = m_state->nextId++;
    m_state->entries.push_back(std::move(entry));
}

QImage SubtitleRenderer::at(double seconds)
{
    auto& entries = m_state->entries;
    std::erase_if(entries, [seconds](const Entry& entry) { return entry.end <= seconds - 1; });
    std::vector<const Entry*> showing;
    std::vector<int> ids;
    for (const Entry& entry : entries) {
        if (entry.start <= seconds && seconds < entry.end) {
            showing.push_back(&entry);
            ids.push_back(entry.id);
        }
    }
    if (m_state->stale || ids != m_state->shownIds) {
        m_state->stale = false;
        m_state->shownIds = ids;
        m_state->shown = showing.empty() ? QImage() : m_state->draw(showing);
    }
    return m_state->shown;
}

void SubtitleRenderer::clear()
{
    m_state->entries.clear();
    m_state->shownIds.clear();
    m_state->shown = {};
}

QImage SubtitleRenderer::State::draw(const std::vector<const Entry*>& showing) const
{
    QImage image(eye, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double sx = double(eyePart.width()) / canvasPart.width();
    const double sy = double(eyePart.height()) / canvasPart.height();
    QStringList lines;
    for (const Entry* entry : showing) {
        for (const Bitmap& bitmap : entry->bitmaps) {
            const QRectF target(eyePart.left() + (bitmap.rect.left() - canvasPart.left()) * sx,
                                eyePart.top() + (bitmap.rect.top() - canvasPart.top()) * sy, bitmap.rect.width() * sx,
                                bitmap.rect.height() * sy);
            painter.drawImage(target, bitmap.image);
        }
        lines += entry->lines;
    }
    // Text needs fonts, and fonts need a GUI application (a program that makes no windows may not have one).
    if (lines.isEmpty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (!lines.isEmpty())
            qWarning("Text subtitles are left out: there are no fonts without a QGuiApplication");
        return image;
    }

    // Text at the bottom centre, white with a dark outline that keeps it readable on any picture.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(10, eye.height() / 16));
    const QFontMetricsF metrics(font);
    const double outline = std::max(1.5, font.pixelSize() / 10.0);
    QPainterPath path;
    double baseline = eye.height() - eye.height() / 20.0 - metrics.descent();
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QString text = metrics.elidedText(*line, Qt::ElideRight, eye.width() - 4 * outline);
        path.addText((eye.width() - metrics.horizontalAdvance(text)) / 2, baseline, font, text);
        baseline -= metrics.lineSpacing();
    }
    painter.setPen(QPen(QColor(0, 0, 0, 220), 2 * outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.fillPath(path, Qt::white);
    return image;
}

} // namespace picture
