#pragma once

#include "zaruvi/av/Av.h"

#include <QByteArray>

#include <memory>

struct AVFilterGraph;
struct AVFilterContext;

namespace picture {

/// What the colour tags of a frame are, as far as filters go.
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

/// A chain of libavfilter filters between a buffer source and a sink, made for frames of one kind.
class FilterGraph {
public:
    /// What the chain was made for; a frame of another kind needs a new chain.
    struct Key {
        int width = 0, height = 0, format = -1;
        AVRational sampleAspect{0, 1};
        ColourTags colour;
        QByteArray chain;

        static Key of(const AVFrame& frame, QByteArray chain);
        bool operator==(const Key& other) const;
    };

    ~FilterGraph();
    FilterGraph(const FilterGraph&) = delete;
    FilterGraph& operator=(const FilterGraph&) = delete;

    /// Makes `graph` the chain for such frames, if it isn't already. False when FFmpeg refuses it.
    static bool prepare(std::unique_ptr<FilterGraph>& graph, const AVFrame& frame, const QByteArray& chain,
                        int threads);

    const Key& key() const { return m_key; }
    /// Hands a frame in: false when the filters fail.
    bool push(const AVFrame& frame);
    /// Ends the stream, so that filters that wait for more frames give what they hold.
    bool finish();
    /// Takes the next frame that came out: false when none has.
    bool pull(AVFrame& out);

private:
    FilterGraph() = default;

    Key m_key;
    struct GraphDeleter {
        void operator()(AVFilterGraph* graph) const;
    };
    std::unique_ptr<AVFilterGraph, GraphDeleter> m_graph;
    AVFilterContext* m_source = nullptr; ///< Owned by the graph.
    AVFilterContext* m_sink = nullptr;
};

} // namespace picture
