#include "zaruvi/picture/Upright.h"

#include "zaruvi/picture/FilterGraph.h"

extern "C" {
#include <libavutil/pixdesc.h>
}

#include <QByteArray>

namespace picture {

namespace {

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

const AVFrame* Upright::apply(const AVFrame& source, int rotation, bool mirrored)
{
    if (rotation != 90 && rotation != 180 && rotation != 270)
        rotation = 0;
    const AVFrame* frame = &source;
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
    if (!m_out || !FilterGraph::prepare(m_graph, *frame, chain, m_threads) || !m_graph->push(*frame) ||
        !m_graph->pull(*m_out)) {
        m_graph.reset();
        return nullptr;
    }
    return m_out.get();
}

} // namespace picture
