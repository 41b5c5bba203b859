#include "zaruvi/picture/Upright.h"

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/pixdesc.h>
}

#include <QByteArray>

namespace picture {

namespace {

struct GraphDeleter {
    void operator()(AVFilterGraph* graph) const { avfilter_graph_free(&graph); }
};
struct InOutDeleter {
    void operator()(AVFilterInOut* list) const { avfilter_inout_free(&list); }
};

/// What the colour tags of a frame are, as far as the tone mapping goes.
struct ColourTags {
    AVColorTransferCharacteristic transfer = AVCOL_TRC_UNSPECIFIED;
    AVColorPrimaries primaries = AVCOL_PRI_UNSPECIFIED;
    AVColorSpace space = AVCOL_SPC_UNSPECIFIED;
    AVColorRange range = AVCOL_RANGE_UNSPECIFIED;

    static ColourTags of(const AVFrame& frame)
    {
        return {frame.color_trc, frame.color_primaries, frame.colorspace, frame.color_range};
    }
    bool operator==(const ColourTags&) const = default;
};

bool isHighDynamicRange(AVColorTransferCharacteristic transfer)
{
    return transfer == AVCOL_TRC_SMPTE2084 || transfer == AVCOL_TRC_ARIB_STD_B67;
}

/// The filters that take a wide-colour frame to standard BT.709 in limited range. The curve is undone into linear
/// light, where the primaries are converted and the highlights of a high dynamic range are rolled off (Hable's curve,
/// keeping the colours' saturation); then the BT.709 curve and matrix are applied. What the frame leaves unsaid is
/// taken as BT.2020's.
QByteArray toneMapping(const AVFrame& frame)
{
    const ColourTags tags = ColourTags::of(frame);
    QByteArray in = "transferin=" +
                    QByteArray(isHighDynamicRange(tags.transfer) ? av_color_transfer_name(tags.transfer) : "2020_10");
    in += tags.primaries == AVCOL_PRI_UNSPECIFIED ? ":primariesin=2020" : "";
    in += tags.space == AVCOL_SPC_UNSPECIFIED ? ":matrixin=2020_ncl" : "";
    in += tags.range == AVCOL_RANGE_UNSPECIFIED ? ":rangein=limited" : "";
    // Keeps the chroma's resolution where the source has more than the usual 4:2:0.
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(AVPixelFormat(frame.format));
    const bool subsampled = desc && desc->log2_chroma_w == 1 && desc->log2_chroma_h == 1;
    return "zscale=" + in + ":transfer=linear:npl=100,format=gbrpf32le,zscale=primaries=bt709," +
           (isHighDynamicRange(tags.transfer) ? "tonemap=tonemap=hable:desat=0," : "") +
           "zscale=transfer=bt709:matrix=bt709:range=limited,format=" + (subsampled ? "yuv420p" : "yuv444p");
}

} // namespace

/// A chain of filters between a buffer source and a sink, made for frames of one kind.
struct Upright::Graph {
    /// What the chain was made for; a frame of another kind needs a new chain.
    struct Key {
        int width = 0, height = 0, format = -1;
        AVRational sampleAspect{0, 1};
        ColourTags colour;
        QByteArray chain;

        bool operator==(const Key& other) const
        {
            return width == other.width && height == other.height && format == other.format &&
                   av_cmp_q(sampleAspect, other.sampleAspect) == 0 && colour == other.colour && chain == other.chain;
        }
    };

    static Key keyOf(const AVFrame& frame, QByteArray chain)
    {
        const AVRational sar = frame.sample_aspect_ratio.num > 0 ? frame.sample_aspect_ratio : AVRational{1, 1};
        return {frame.width, frame.height, frame.format, sar, ColourTags::of(frame), std::move(chain)};
    }

    /// Null when FFmpeg refuses the chain for such frames.
    static std::unique_ptr<Graph> make(const Key& key, int threads);

    /// Hands a frame in: false when the filters fail.
    bool push(const AVFrame& frame)
    {
        const av::FramePtr in(av_frame_clone(&frame));
        return in && av_buffersrc_add_frame(source, in.get()) >= 0; // a null frame would end the stream
    }
    /// Takes the next frame that came out: false when none has.
    bool pull(AVFrame& out)
    {
        av_frame_unref(&out);
        return av_buffersink_get_frame(sink, &out) >= 0;
    }

    Key key;
    std::unique_ptr<AVFilterGraph, GraphDeleter> graph;
    AVFilterContext* source = nullptr; ///< Owned by the graph.
    AVFilterContext* sink = nullptr;
};

std::unique_ptr<Upright::Graph> Upright::Graph::make(const Key& key, int threads)
{
    auto graph = std::make_unique<Graph>();
    graph->key = key;
    graph->graph.reset(avfilter_graph_alloc());
    if (!graph->graph)
        return {};
    graph->graph->nb_threads = threads;
    const QByteArray source = QByteArray("video_size=%1x%2:pix_fmt=%3:time_base=1/90000:pixel_aspect=%4/%5")
                                  .replace("%1", QByteArray::number(key.width))
                                  .replace("%2", QByteArray::number(key.height))
                                  .replace("%3", QByteArray::number(key.format))
                                  .replace("%4", QByteArray::number(key.sampleAspect.num))
                                  .replace("%5", QByteArray::number(key.sampleAspect.den));
    if (avfilter_graph_create_filter(&graph->source, avfilter_get_by_name("buffer"), "in", source.constData(), nullptr,
                                     graph->graph.get()) < 0 ||
        avfilter_graph_create_filter(&graph->sink, avfilter_get_by_name("buffersink"), "out", nullptr, nullptr,
                                     graph->graph.get()) < 0)
        return {};
    std::unique_ptr<AVFilterInOut, InOutDeleter> outputs(avfilter_inout_alloc());
    std::unique_ptr<AVFilterInOut, InOutDeleter> inputs(avfilter_inout_alloc());
    if (!outputs || !inputs)
        return {};
    outputs->name = av_strdup("in");
    outputs->filter_ctx = graph->source;
    inputs->name = av_strdup("out");
    inputs->filter_ctx = graph->sink;
    AVFilterInOut* in = inputs.release();
    AVFilterInOut* out = outputs.release();
    const int parsed = avfilter_graph_parse_ptr(graph->graph.get(), key.chain.constData(), &in, &out, nullptr);
    avfilter_inout_free(&in);
    avfilter_inout_free(&out);
    if (parsed < 0 || avfilter_graph_config(graph->graph.get(), nullptr) < 0)
        return {};
    return graph;
}

Upright::Upright(int threads) : m_threads(threads) {}
Upright::~Upright() = default;

QSize Upright::turned(QSize size, int rotation)
{
    return rotation == 90 || rotation == 270 ? size.transposed() : size;
}

bool Upright::isWideColour(const AVFrame& frame)
{
    return isHighDynamicRange(frame.color_trc) || frame.color_primaries == AVCOL_PRI_BT2020;
}

bool Upright::prepare(std::unique_ptr<Graph>& graph, const AVFrame& frame, const QByteArray& chain)
{
    const Graph::Key key = Graph::keyOf(frame, chain);
    if (!graph || !(graph->key == key))
        graph = Graph::make(key, m_threads);
    return graph != nullptr;
}

const AVFrame* Upright::deinterlaced(const AVFrame& frame)
{
    // bwdif looks at the fields of the frames before and after, so it gives a frame only once the next one is in. To
    // keep to one frame out for one in, each frame is followed by a copy of itself marked progressive, which stands
    // for the next frame and which bwdif passes through untouched when its turn comes. The field order is the
    // frame's own, else top first.
    if (!prepare(m_deinterlacer, frame, "bwdif=mode=send_frame:parity=auto:deint=interlaced"))
        return nullptr;
    if (!m_deinterlacedFrame)
        m_deinterlacedFrame = av::makeFrame();
    av::FramePtr field(av_frame_clone(&frame));
    av::FramePtr copy(av_frame_clone(&frame));
    if (!m_deinterlacedFrame || !field || !copy)
        return nullptr;
    if (!field->interlaced_frame)
        field->top_field_first = 1;
    field->interlaced_frame = 1;
    copy->interlaced_frame = 0;
    if (!m_deinterlacer->push(*field))
        return nullptr;
    while (m_deinterlacer->pull(*m_deinterlacedFrame)) {
        // the copy of the frame before
    }
    if (!m_deinterlacer->push(*copy) || !m_deinterlacer->pull(*m_deinterlacedFrame))
        return nullptr;
    return m_deinterlacedFrame.get();
}

const AVFrame* Upright::apply(const AVFrame& source, bool deinterlace, int rotation, bool mirrored)
{
    if (rotation != 90 && rotation != 180 && rotation != 270)
        rotation = 0;
    const AVFrame* frame = &source;
    if (deinterlace && !(frame = deinterlaced(source))) {
        m_deinterlacer.reset();
        return nullptr;
    }
    const bool toneMap = isWideColour(*frame);
    if (!toneMap && !rotation && !mirrored)
        return frame;

    QByteArray chain = toneMap ? toneMapping(*frame) : QByteArray();
    // Mirrored after the turn: turned clockwise and mirrored is the transpose, turned counter-clockwise and mirrored
    // the transpose across the other diagonal.
    static const char* const turns[2][4] = {{nullptr, "transpose=clock", "hflip,vflip", "transpose=cclock"},
                                            {"hflip", "transpose=cclock_flip", "vflip", "transpose=clock_flip"}};
    const char* turn = turns[mirrored ? 1 : 0][rotation / 90];
    if (turn)
        chain += (chain.isEmpty() ? "" : ",") + QByteArray(turn);
    if (!m_out)
        m_out = av::makeFrame();
    if (!m_out || !prepare(m_graph, *frame, chain) || !m_graph->push(*frame) || !m_graph->pull(*m_out)) {
        m_graph.reset();
        return nullptr;
    }
    return m_out.get();
}

} // namespace picture
