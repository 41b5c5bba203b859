#include "zaruvi/picture/Deinterlacer.h"

#include "zaruvi/picture/FilterGraph.h"

namespace picture {

namespace {

const QByteArray Chain = "bwdif=mode=send_frame:parity=auto:deint=interlaced";

} // namespace

Deinterlacer::Deinterlacer(int threads) : m_threads(threads) {}
Deinterlacer::~Deinterlacer() = default;

bool Deinterlacer::push(const AVFrame& frame, std::vector<av::FramePtr>& out)
{
    // Frames of another size or kind start a chain of their own, once the old one has given all it holds.
    if (m_graph && !(m_graph->key() == FilterGraph::Key::of(frame, Chain)) && !flush(out))
        return false;
    if (!FilterGraph::prepare(m_graph, frame, Chain, m_threads) || !m_graph->push(frame))
        return false;
    return drain(out);
}

bool Deinterlacer::flush(std::vector<av::FramePtr>& out)
{
    if (!m_graph)
        return true;
    const bool done = m_graph->finish() && drain(out);
    m_graph.reset();
    return done;
}

void Deinterlacer::reset()
{
    m_graph.reset();
}

bool Deinterlacer::drain(std::vector<av::FramePtr>& out)
{
    for (;;) {
        av::FramePtr made = av::makeFrame();
        if (!made)
            return false;
        if (!m_graph->pull(*made))
            return true;
        out.push_back(std::move(made));
    }
}

} // namespace picture
