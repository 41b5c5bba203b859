/*
 * Builds and runs one libavfilter graph, described by a filter string, between a buffer source and
 * a buffer sink. Preparation compares a key of the frame's properties and the chain text with the
 * current graph, and builds a new one only when they differ. Frames then go in by push and come
 * out by pull, which is called until it gives false, as one input need not yield one output. After
 * finish, pull gives what the filters still held.
 */
#include "zaruvi/picture/FilterGraph.h"

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
}

namespace picture {

namespace {

/// What the stamps of the frames handed in count in.
constexpr AVRational TimeBase{1, 90000};

struct InOutDeleter {
    // The call wants the address of a pointer so that it can null it; here that is only the
    // parameter's own copy. It frees the whole linked list.
    void operator()(AVFilterInOut* list) const { avfilter_inout_free(&list); }
};

} // namespace

FilterGraph::Key FilterGraph::Key::of(const AVFrame& frame, QByteArray chain)
{
    // An unstated aspect (0:1) counts as square, so it shares a chain with a stated 1:1.
    const AVRational sar = frame.sample_aspect_ratio.num > 0 ? frame.sample_aspect_ratio : AVRational{1, 1};
    return {frame.width, frame.height, frame.format, sar, ColourTags::of(frame), std::move(chain)};
}

bool FilterGraph::Key::operator==(const Key& other) const
{
    // Aspects are compared by value, so 2:2 equals 1:1 and makes no new chain.
    return width == other.width && height == other.height && format == other.format &&
           av_cmp_q(sampleAspect, other.sampleAspect) == 0 && colour == other.colour && chain == other.chain;
}

void FilterGraph::GraphDeleter::operator()(AVFilterGraph* graph) const
{
    avfilter_graph_free(&graph);
}

FilterGraph::~FilterGraph() = default;

bool FilterGraph::prepare(std::unique_ptr<FilterGraph>& graph, const AVFrame& frame, const QByteArray& chain,
                          int threads)
{
    const Key key = Key::of(frame, chain);
    if (graph && graph->m_key == key)
        return true;
    // Replacing the graph drops the frames that the old one holds, so a caller that wants them
    // must finish and drain it first, as Deinterlacer::push does. On each failure below the
    // pointer is left null, so the next call builds afresh.
    graph.reset(new FilterGraph);
    graph->m_key = key;
    graph->m_graph.reset(avfilter_graph_alloc());
    if (!graph->m_graph) {
        graph.reset();
        return false;
    }
    // Has to be set before the first filter is created in the graph.
    graph->m_graph->nb_threads = threads;
    const QByteArray source = QByteArray("video_size=%1x%2:pix_fmt=%3:time_base=%6/%7:pixel_aspect=%4/%5")
                                  .replace("%6", QByteArray::number(TimeBase.num))
                                  .replace("%7", QByteArray::number(TimeBase.den))
                                  .replace("%1", QByteArray::number(key.width))
                                  .replace("%2", QByteArray::number(key.height))
                                  .replace("%3", QByteArray::number(key.format))
                                  .replace("%4", QByteArray::number(key.sampleAspect.num))
                                  .replace("%5", QByteArray::number(key.sampleAspect.den));
    std::unique_ptr<AVFilterInOut, InOutDeleter> outputs(avfilter_inout_alloc());
    std::unique_ptr<AVFilterInOut, InOutDeleter> inputs(avfilter_inout_alloc());
    if (avfilter_graph_create_filter(&graph->m_source, avfilter_get_by_name("buffer"), "in", source.constData(),
                                     nullptr, graph->m_graph.get()) < 0 ||
        avfilter_graph_create_filter(&graph->m_sink, avfilter_get_by_name("buffersink"), "out", nullptr, nullptr,
                                     graph->m_graph.get()) < 0 ||
        !outputs || !inputs) {
        graph.reset();
        return false;
    }
    // The names look swapped because they are seen from the chain: the source's open output feeds
    // the chain's input, which goes by "in" when unlabelled, and the chain's "out" feeds the sink.
    outputs->name = av_strdup("in");
    outputs->filter_ctx = graph->m_source;
    inputs->name = av_strdup("out");
    inputs->filter_ctx = graph->m_sink;
    // The parser takes the lists over and leaves in these pointers what stayed unlinked, so they
    // are freed by hand whether it succeeded or not.
    AVFilterInOut* in = inputs.release();
    AVFilterInOut* out = outputs.release();
    const int parsed = avfilter_graph_parse_ptr(graph->m_graph.get(), key.chain.constData(), &in, &out, nullptr);
    avfilter_inout_free(&in);
    avfilter_inout_free(&out);
    if (parsed < 0 || avfilter_graph_config(graph->m_graph.get(), nullptr) < 0) {
        graph.reset();
        return false;
    }
    return true;
}

bool FilterGraph::push(const AVFrame& frame)
{
    // The source takes over the reference it is given, so it gets a new one to the same data and
    // the caller's frame stays as it is.
    const av::FramePtr in(av_frame_clone(&frame));
    return in && av_buffersrc_add_frame(m_source, in.get()) >= 0; // a null frame would end the stream
}

bool FilterGraph::finish()
{
    return av_buffersrc_add_frame(m_source, nullptr) >= 0;
}

bool FilterGraph::pull(AVFrame& out)
{
    av_frame_unref(&out);
    // Nothing ready yet, the end of the stream and an error all give false alike.
    if (av_buffersink_get_frame(m_sink, &out) < 0)
        return false;
    // Stamps come back as they went in, whatever the filters count in (bwdif counts in fields).
    if (out.pts != AV_NOPTS_VALUE)
        out.pts = av_rescale_q(out.pts, av_buffersink_get_time_base(m_sink), TimeBase);
    return true;
}

} // namespace picture
