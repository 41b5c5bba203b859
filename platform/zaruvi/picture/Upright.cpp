#include "zaruvi/picture/Upright.h"

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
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

} // namespace

struct Upright::Graph {
    std::unique_ptr<AVFilterGraph, GraphDeleter> graph;
    AVFilterContext* source = nullptr; ///< Owned by the graph.
    AVFilterContext* sink = nullptr;
    // What the graph was made for.
    int width = 0, height = 0, format = -1;
    AVRational sampleAspect{0, 1};
    bool deinterlace = false;
    int rotation = 0;
};

Upright::Upright(int threads) : m_threads(threads) {}
Upright::~Upright() = default;

QSize Upright::turned(QSize size, int rotation)
{
    return rotation == 90 || rotation == 270 ? size.transposed() : size;
}

bool Upright::build(const AVFrame& frame, bool deinterlace, int rotation)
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
    graph->rotation = rotation;
    m_graph = std::move(graph);
    return true;
}

const AVFrame* Upright::apply(const AVFrame& frame, bool deinterlace, int rotation)
{
    if (rotation != 90 && rotation != 180 && rotation != 270)
        rotation = 0;
    if (!deinterlace && !rotation)
        return &frame;
    const AVRational sar = frame.sample_aspect_ratio.num > 0 ? frame.sample_aspect_ratio : AVRational{1, 1};
    const Graph* g = m_graph.get();
    if (!g || g->width != frame.width || g->height != frame.height || g->format != frame.format ||
        av_cmp_q(g->sampleAspect, sar) != 0 || g->deinterlace != deinterlace || g->rotation != rotation) {
        m_graph.reset();
        if (!build(frame, deinterlace, rotation))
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
