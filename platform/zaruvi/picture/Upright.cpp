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

struct Upright::Graph {
    std::unique_ptr<AVFilterGraph, GraphDeleter> graph;
    AVFilterContext* source = nullptr; ///< Owned by the graph.
    AVFilterContext* sink = nullptr;
    // What the graph was made for.
    int width = 0, height = 0, format = -1;
    AVRational sampleAspect{0, 1};
    bool deinterlace = false;
    bool toneMap = false;
    ColourTags colour;
    int rotation = 0;
};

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

bool Upright::build(const AVFrame& frame, bool deinterlace, bool toneMap, int rotation)
{
    auto graph = std::make_unique<Graph>();
    graph->graph.reset(avfilter_graph_alloc());
    if (!graph->graph)
        return false;
    graph->graph->nb_threads = m_threads;
    const AVRational sar = frame.sample_aspect_ratio.num > 0 ? frame.sample_aspect_ratio : AVRational{1, 1};
    const QByteArray source = QByteArray("video_size=%1x%2:pix_fmt=%3:time_base=1/90000:pixel_aspect=%4/%5")
                                  .replace("%1", QByteArray::number(frame.width))
                                  .replace("%2", QByteArray::number(frame.height))
                                  .replace("%3", QByteArray::number(frame.format))
                                  .replace("%4", QByteArray::number(sar.num))
                                  .replace("%5", QByteArray::number(sar.den));
    if (avfilter_graph_create_filter(&graph->source, avfilter_get_by_name("buffer"), "in", source.constData(), nullptr,
                                     graph->graph.get()) < 0 ||
        avfilter_graph_create_filter(&graph->sink, avfilter_get_by_name("buffersink"), "out", nullptr, nullptr,
                                     graph->graph.get()) < 0)
        return false;

    // An intra-frame deinterlacer, because one frame in must give one frame out.
    QByteArray chain = deinterlace ? "kerndeint" : "";
    if (toneMap)
        chain += (chain.isEmpty() ? "" : ",") + toneMapping(frame);
    const char* turn = rotation == 90    ? "transpose=clock"
                       : rotation == 180 ? "hflip,vflip"
                       : rotation == 270 ? "transpose=cclock"
                                         : nullptr;
    if (turn)
        chain += (chain.isEmpty() ? "" : ",") + QByteArray(turn);

    std::unique_ptr<AVFilterInOut, InOutDeleter> outputs(avfilter_inout_alloc());
    std::unique_ptr<AVFilterInOut, InOutDeleter> inputs(avfilter_inout_alloc());
    if (!outputs || !inputs)
        return false;
    outputs->name = av_strdup("in");
    outputs->filter_ctx = graph->source;
    inputs->name = av_strdup("out");
    inputs->filter_ctx = graph->sink;
    AVFilterInOut* in = inputs.release();
    AVFilterInOut* out = outputs.release();
    const int parsed = avfilter_graph_parse_ptr(graph->graph.get(), chain.constData(), &in, &out, nullptr);
    avfilter_inout_free(&in);
    avfilter_inout_free(&out);
    if (parsed < 0 || avfilter_graph_config(graph->graph.get(), nullptr) < 0)
        return false;

    graph->width = frame.width;
    graph->height = frame.height;
    graph->format = frame.format;
    graph->sampleAspect = sar;
    graph->deinterlace = deinterlace;
    graph->toneMap = toneMap;
    graph->colour = ColourTags::of(frame);
    graph->rotation = rotation;
    m_graph = std::move(graph);
    return true;
}

const AVFrame* Upright::apply(const AVFrame& frame, bool deinterlace, int rotation)
{
    if (rotation != 90 && rotation != 180 && rotation != 270)
        rotation = 0;
    const bool toneMap = isWideColour(frame);
    if (!deinterlace && !toneMap && !rotation)
        return &frame;
    const AVRational sar = frame.sample_aspect_ratio.num > 0 ? frame.sample_aspect_ratio : AVRational{1, 1};
    const Graph* g = m_graph.get();
    if (!g || g->width != frame.width || g->height != frame.height || g->format != frame.format ||
        av_cmp_q(g->sampleAspect, sar) != 0 || g->deinterlace != deinterlace || g->toneMap != toneMap ||
        (toneMap && !(g->colour == ColourTags::of(frame))) || g->rotation != rotation) {
        m_graph.reset();
        if (!build(frame, deinterlace, toneMap, rotation))
            return nullptr;
    }
    if (!m_out)
        m_out = av::makeFrame();
    av_frame_unref(m_out.get());
    av::FramePtr in(av_frame_clone(&frame));
    if (!in || !m_out || av_buffersrc_add_frame(m_graph->source, in.get()) < 0 ||
        av_buffersink_get_frame(m_graph->sink, m_out.get()) < 0) {
        m_graph.reset();
        return nullptr;
    }
    return m_out.get();
}

} // namespace picture
