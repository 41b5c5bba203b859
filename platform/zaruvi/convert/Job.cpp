/*
 * Converts a list of inputs into one output file on three threads. run(), on the job's own thread,
 * settles the output's shape, starts read() and paint() on two further threads, opens the output
 * and then encodes in write(). Items travel from read() through the queue `decoded` to paint(),
 * and through `painted` to write(); a marker item announces each input, so that paint() knows when
 * to change its picture work. The first failure is kept in Run and cancels all stages, and stop()
 * cancels them the same way from outside. run() reports the outcome through its `end` lambda as
 * its last act.
 */
#include "zaruvi/convert/Job.h"
#include "zaruvi/text/Translate.h"

#include "zaruvi/convert/OutputFile.h"
#include "zaruvi/convert/Painter.h"
#include "zaruvi/convert/StageQueue.h"
#include "zaruvi/picture/Pipeline.h"
#include "zaruvi/picture/ToImage.h"
#include "zaruvi/source/Choice.h"
#include "zaruvi/source/Reader.h"

#include <QElapsedTimer>

#include <optional>

namespace convert {

namespace {

/// Items waiting between two stages. A few pictures are enough to keep each stage busy.
constexpr std::size_t QueueDepth = 8;
/// Output pictures are shown this often.
constexpr int PictureIntervalMs = 250;

using text::Engine;

// Either a marker or an item, never both: read() pushes a marker with an empty item and a segment,
// and an item with a null segment. paint() tells them apart by testing `segment`.
struct StageItem {
    source::Item item;                ///< Positions on the output's timeline.
    std::shared_ptr<Segment> segment; ///< Set on the marker that starts an input.
};

// The effect's volume is left out on purpose of this test: it concerns the sound alone and reaches
// the reader as a gain in requestFor().
bool neutral(const CIEffect& effect)
{
    return effect.brightness == 0 && effect.contrast == 0 && effect.hue == 0 && effect.saturation == 0 &&
           !effect.deinterlace;
}

/// Why the picture stage made no picture of a source.
QString pictureFailure(picture::Fault fault, const QString& path)
{
    switch (fault) {
    case picture::Fault::EyeTooSmall:
        return Engine::tr("\"%1\" can't be converted: its picture is too small to split into two eyes.").arg(path);
    case picture::Fault::CroppedAway:
        return Engine::tr("\"%1\" can't be converted: the crop leaves nothing of an eye.").arg(path);
    case picture::Fault::NothingShown:
        return Engine::tr("\"%1\" can't be converted: its picture is too thin to show at the output's size.").arg(path);
    case picture::Fault::None:
        break;
    }
    // Reached for Fault::None, when no picture came back although the source and its edits are
    // acceptable. What remains is a failed allocation.
    return Engine::tr("Out of memory.");
}

/// Rectangles that lie partly outside the picture are cut to it. An empty crop means the whole picture.
void clampInto(QSize area, int& left, int& top, int& width, int& height, bool emptyIsWhole)
{
    // The corner is moved inside first, because the room left for the size depends on it. In an
    // area 1920 wide, left 1800 with width 300 keeps left 1800 and gets width 120. A size of zero
    // or less becomes all the remaining room for a crop, and 0 for a watermark.
    left = std::clamp(left, 0, std::max(0, area.width() - 1));
    top = std::clamp(top, 0, std::max(0, area.height() - 1));
    const auto fit = [emptyIsWhole](int size, int room) {
        return size <= 0 ? (emptyIsWhole ? room : 0) : std::min(size, room);
    };
    width = fit(width, area.width() - left);
    height = fit(height, area.height() - top);
}

} // namespace

// What the three stages share during one conversion. It lives on the stack of Job::run(), which
// joins both threads and clears m_run before it goes.
struct Job::Run {
    explicit Run(Job& owner) : job(owner) {}

    Job& job;
    // Set up before the stages start, and only read while they run.
    OutputPlan plan;
    // Opened after the reading and painting threads have started. Only the job's own thread uses
    // it, so it needs no lock.
    std::unique_ptr<OutputFile> file;
    picture::Target target;
    PictureFormat format;
    StageQueue<StageItem> decoded{QueueDepth};
    StageQueue<StageItem> painted{QueueDepth};
    std::mutex mutex;
    QString failure; ///< Guarded by mutex.

    // Keeps the first reason only. Cancelling makes other stages fail in turn, and their messages
    // would hide the real cause. After stop() nothing is recorded, so that a stopped job isn't
    // reported as a failed one.
    void fail(const QString& reason)
    {
        {
            const std::lock_guard lock(mutex);
            if (!failure.isEmpty() || job.m_stopped)
                return;
            failure = reason;
        }
        // The lock is released by now, so that stages woken by the cancel can call fail() or
        // failed() without waiting for it.
        cancel();
    }
    // Each step reaches a stage in a different place: the flag ends loops and is watched by the
    // reader, the gate frees a paused stage, and the queues free one that waits to push or pop.
    // Leaving one out could leave a join in run() waiting forever. It may be called more than once
    // and from several threads.
    void cancel()
    {
        job.m_cancel = true;
        job.m_gate.stop();
        decoded.cancel();
        painted.cancel();
    }
    bool failed()
    {
        const std::lock_guard lock(mutex);
        return !failure.isEmpty();
    }

    source::Request requestFor(const CIInput& input) const;
    std::unique_ptr<source::Reader> openReader(std::size_t index);
    std::shared_ptr<Segment> segmentFor(const CIInput& input, const source::Facts& facts);
    void read(std::unique_ptr<source::Reader> first);
    void paint();
    void write();
};

// Asks only for what the output has an encoder for; the other fields keep their defaults. The gain
// is the volume over UnityVolume, so a volume at half of UnityVolume gives 0.5, and a negative one
// counts as 0.
source::Request Job::Run::requestFor(const CIInput& input) const
{
    source::Request request;
    if (plan.videoEncoder) {
        request.videoStreamId = source::hasVideo(input) ? input.videoStreamId : CIInput::NoStream;
        request.subtitleStreamId = input.subtitleStreamId;
        request.frameRate = plan.frameRate;
        request.blankVideo = true;
    }
    if (plan.soundEncoder) {
        request.audioStreamId = input.audioStreamId;
        request.sampleRate = plan.sampleRate;
        request.channels = plan.channels;
        if (input.partMask & CIInput::EffectPart)
            request.gain = std::max(0, input.effect.volume) / double(CIEffect::UnityVolume);
    }
    // The trim start counts from the trim offset: offset 10 and start 2.5 begin at 12.5 seconds. A
    // negative sum begins at 0.
    request.start = std::max(0.0, input.trimOffset + input.trimStart);
    request.length = source::lengthOf(input);
    request.threads = job.m_settings.threads;
    request.deinterlace = picture::Edits::of(input).effect.deinterlace != 0;
    return request;
}

// Null after a failure, which has then been passed to fail(). The reader is handed m_cancel, so
// that a cancel also reaches a source that is still opening.
std::unique_ptr<source::Reader> Job::Run::openReader(std::size_t index)
{
    const CIInput& input = job.m_inputs[index];
    QString error;
    std::unique_ptr<source::Reader> reader =
        source::Reader::open(record::text(input.sourceUri), requestFor(input), error, &job.m_cancel);
    if (!reader)
        fail(Engine::tr("\"%1\" can't be converted: %2").arg(uri::pathOf(input), error));
    return reader;
}

// Prepares the picture work of one input. An input without pictures gets a segment with only a
// name and no pipeline. Null means that the edits can't be applied and fail() has been called.
std::shared_ptr<Segment> Job::Run::segmentFor(const CIInput& input, const source::Facts& facts)
{
    auto segment = std::make_shared<Segment>();
    segment->name = uri::pathOf(input);
    if (!facts.video)
        return segment;
    // A copy of the input's edits, since the rectangles are cut to size below. The crop is
    // measured on the upright source picture, the watermark on one eye of the output.
    picture::Edits edits = picture::Edits::of(input);
    const QSize upright = facts.uprightSize();
    clampInto(upright, edits.crop.left, edits.crop.top, edits.crop.width, edits.crop.height, true);
    clampInto(target.eye, edits.waterMark.left, edits.waterMark.top, edits.waterMark.width, edits.waterMark.height,
              false);
    const picture::Source source = facts.picture();
    // A source that gives no picture with its edits is refused before anything is converted.
    if (const picture::Fault fault = picture::Plan::faultOf(source, edits, target); fault != picture::Fault::None) {
        fail(pictureFailure(fault, segment->name));
        return nullptr;
    }
    segment->source = source;
    segment->pipeline = std::make_unique<picture::Pipeline>(source, edits, target, job.m_settings.threads);
    // Subtitles without a canvas of their own are laid out on the upright picture.
    if (facts.subtitles)
        segment->subtitles = std::make_unique<picture::SubtitleRenderer>(
            facts.subtitleCanvas.isEmpty() ? upright : facts.subtitleCanvas, target.eye);

    // Nothing to do is the commonest edit of all: a plain transcode at the source's size.
    const bool square = facts.sampleAspect.num <= 0 || av_cmp_q(facts.sampleAspect, {1, 1}) == 0;
    // The crop was clamped above, so an empty one at the top left corner has become the whole
    // picture and counts as full here.
    const bool fullCrop =
        !edits.cropOn || (edits.crop.left == 0 && edits.crop.top == 0 && edits.crop.width == upright.width() &&
                          edits.crop.height == upright.height());
    // Compares the two ratios by cross-multiplying, which avoids rounding: 16:9 against 1920×1080
    // gives 16 × 1080 = 9 × 1920 = 17280. The 64-bit type keeps the products from overflowing.
    const bool sameShape = target.aspect.isEmpty() || std::int64_t(target.aspect.width()) * facts.size.height() ==
                                                          std::int64_t(target.aspect.height()) * facts.size.width();
    // True only if no edit, rotation, subtitle, stereo layout or scaling would change the picture.
    // A new kind of edit needs its own condition here, or it would count as nothing to do.
    segment->passThrough = facts.rotation == 0 && !facts.mirrored && !facts.subtitles &&
                           edits.video3D.outputType == stereo::None && edits.video3D.inputType == stereo::None &&
                           neutral(edits.effect) && fullCrop && !edits.waterMarkOn && square && sameShape &&
                           facts.size == target.eye && segment->pipeline->frameSize() == format.size;
    return segment;
}

// The first stage. run() starts it with a null reader, so the first input is opened in the loop
// like the others.
void Job::Run::read(std::unique_ptr<source::Reader> reader)
{
    // Where the current input begins in the output, in pictures and in samples. The reader counts
    // from 0 for each input: if the first one ends with picture 249, `ticks` is 250, and picture 0
    // of the second becomes 250. Sound has its own base, since its unit is samples.
    std::int64_t tickBase = 0;
    std::int64_t sampleBase = 0;
    for (std::size_t index = 0; index < job.m_inputs.size() && !job.m_cancel; ++index) {
        if (!reader)
            reader = openReader(index);
        if (!reader)
            break;
        std::shared_ptr<Segment> segment = segmentFor(job.m_inputs[index], reader->facts());
        // The marker goes in ahead of the input's first item, because paint() needs the segment
        // before any picture that belongs to it. A false push means that the queue was cancelled.
        if (!segment || !decoded.push({{}, std::move(segment)}))
            break;
        std::int64_t ticks = 0;
        std::int64_t samples = 0;
        for (;;) {
            // This and the other breaks leave only the inner loop. The outer loop then ends
            // through m_cancel, which is set together with the gate's stop and the queues' cancel.
            if (!job.m_gate.pass())
                break;
            source::Item item = reader->next();
            // The log is emptied before the failure is looked at, so that the reader's own
            // explanation comes ahead of the general message.
            for (const QString& line : reader->takeLog())
                job.m_events.log(line);
            if (reader->failed()) {
                fail(Engine::tr("\"%1\" can't be converted.").arg(uri::pathOf(job.m_inputs[index])));
                break;
            }
            if (item.kind == source::Item::End)
                break;
            if (item.kind == source::Item::Video) {
                ticks = item.position + 1;
                item.position += tickBase;
            } else if (item.kind == source::Item::Sound) {
                // The end of this block, not its start: a block at 47104 with 1024 samples makes
                // it 48128.
                samples = item.position + item.frame->nb_samples;
                item.position += sampleBase;
                item.frame->pts = item.position;
            }
            if (!decoded.push({std::move(item), {}}))
                break;
        }
        tickBase += ticks;
        sampleBase += samples;
        reader.reset();
    }
    // Lets paint() finish what is queued and then end, instead of waiting for more.
    decoded.close();
}

// The middle stage. Markers and subtitles are used up here, pictures are replaced by painted ones,
// and sound goes through untouched in its place in the order.
void Job::Run::paint()
{
    Painter painter(target, format);
    QElapsedTimer sinceShown;
    while (std::optional<StageItem> stage = decoded.pop()) {
        if (!job.m_gate.pass())
            break;
        if (stage->segment) {
            painter.start(std::move(stage->segment));
            continue;
        }
        source::Item& item = stage->item;
        if (item.kind == source::Item::Subtitle) {
            painter.addSubtitle(item);
            continue;
        }
        if (item.kind == source::Item::Video) {
            av::FramePtr made = painter.paint(item);
            if (!made) {
                fail(pictureFailure(painter.faultOf(item), painter.sourceName()));
                break;
            }
            item.frame = std::move(made);
            // The timer is invalid until the first picture, so that one is shown at once. Later
            // ones follow by the clock and not by position, which keeps the cost the same however
            // fast the conversion runs.
            if (job.m_preview && (!sinceShown.isValid() || sinceShown.elapsed() >= PictureIntervalMs)) {
                sinceShown.start();
                const QSize hint = job.m_settings.pictureHint.isEmpty() ? format.size : job.m_settings.pictureHint;
                // Must come before the push below, which moves the frame away.
                const QImage shown = picture::toImage(*item.frame, hint, format.sampleAspect);
                if (!shown.isNull())
                    job.m_events.picture(shown);
            }
        }
        if (!painted.push(std::move(*stage)))
            break;
    }
    painted.close();
}

// The last stage, on the job's own thread. paint() passes on no markers or subtitles and read() no
// End item, so whatever isn't a picture is taken as sound.
void Job::Run::write()
{
    QString error;
    while (std::optional<StageItem> stage = painted.pop()) {
        if (!job.m_gate.pass())
            break;
        source::Item& item = stage->item;
        const bool written = item.kind == source::Item::Video ? file->writeVideo(*item.frame, error)
                                                              : file->writeSound(*item.frame, error);
        if (!written) {
            fail(error);
            return;
        }
        const int seconds = int(file->seconds());
        // Reports only when the whole second changes: at 25 pictures a second without sound, the
        // pictures in between cause no call.
        if (seconds != job.m_seconds) {
            job.m_seconds = seconds;
            job.m_events.progress(seconds);
        }
    }
}

Job::Job(const COOutput& output, std::vector<CIInput> inputs, const JobSettings& settings, JobEvents events)
    : m_output(output), m_inputs(std::move(inputs)), m_settings(settings), m_events(std::move(events)),
      m_preview(settings.preview)
{
}

// Must not run inside one of the job's own events: they are called on its threads, and the join
// would then wait for the very thread that is waiting.
Job::~Job()
{
    stop();
    if (m_thread.joinable())
        m_thread.join();
}

// The thread stays joinable until the destructor, so a second call does nothing and a job runs
// only once.
void Job::start()
{
    if (!m_thread.joinable())
        m_thread = std::thread(&Job::run, this);
}

void Job::pause()
{
    m_gate.pause();
}

void Job::resume()
{
    m_gate.resume();
}

void Job::stop()
{
    // Set before the cancel, so that a stage failing because of it finds m_stopped in fail() and
    // records no failure.
    m_stopped = true;
    m_cancel = true;
    m_gate.stop();
    // Holding the lock keeps the Run alive during the call, since run() clears m_run under the
    // same lock before its Run goes. If no Run is registered yet, run() finds m_cancel set when it
    // registers one.
    const std::lock_guard lock(m_runMutex);
    if (m_run)
        m_run->cancel();
}

void Job::setPreview(bool on)
{
    m_preview = on;
}

int Job::seconds() const
{
    return m_seconds;
}

void Job::run()
{
    Run run(*this);
    // The order of the cases matters: a finished output counts as completed even if stop() came
    // just afterwards, and a stop outranks a failure. The file is dropped first, so the temporary
    // file is gone when `ended` is called.
    const auto end = [&](const QString& failure, bool completed = false) {
        run.file.reset(); // Removes the temporary file of an incomplete output.
        if (completed) {
            m_events.ended(false, false);
        } else if (m_stopped) {
            m_events.ended(false, true);
        } else if (!failure.isEmpty()) {
            m_events.log(failure);
            m_events.ended(true, false);
        } else {
            m_events.log(Engine::tr("The conversion was cut short."));
            m_events.ended(true, false);
        }
    };
    // Also guards m_inputs.front() further down, which needs at least one input.
    if (m_inputs.empty())
        return end(Engine::tr("Nothing to convert."));

    // The output's shape comes from the first source with pictures, and its sound from the first with sound.
    bool video = false;
    // The two searches are independent: pictures may come from the second input and sound from the
    // first. A source without a usable rate leaves 25 pictures a second.
    bool sound = false;
    AVRational rate{25, 1};
    QSize size;
    int sampleRate = 0;
    int channels = 0;
    for (const CIInput& input : m_inputs) {
        if (source::hasVideo(input) && !video) {
            video = true;
            if (input.mediaInfo.frameRateNum > 0 && input.mediaInfo.frameRateDen > 0)
                rate = {input.mediaInfo.frameRateNum, input.mediaInfo.frameRateDen};
            size = {input.mediaInfo.width, input.mediaInfo.height};
        }
        if (source::hasSound(input) && !sound) {
            sound = true;
            const AVAudioStream& entry = input.mediaInfo.audioStreams[source::audioEntry(input)];
            sampleRate = entry.sampleRate;
            channels = entry.channels;
        }
    }
    QString error;
    QStringList log;
    std::optional<OutputPlan> plan =
        OutputPlan::of(m_output, video, sound, rate, size, sampleRate, channels, error, log);
    // Passed on before the plan is tested, so that the notes of a plan that failed are seen too.
    for (const QString& line : log)
        m_events.log(line);
    log.clear();
    if (!plan)
        return end(error);
    plan->presetFolder = m_settings.presetFolder;
    plan->threads = m_settings.threads;
    // Copied before the threads start, as they read run.plan without a lock.
    run.plan = *plan;

    const CIInput& first = m_inputs.front();
    run.target = {plan->eye, QSize(m_output.aspectWidth, m_output.aspectHeight), plan->pixelFormat};
    if (plan->videoEncoder) {
        // The frames' size and look follow from the target alone, so the encoders needn't wait for the source. The
        // first input's edits settle them; every other input is made to match.
        const picture::Pipeline pipeline({plan->eye, 0, {1, 1}}, picture::Edits::of(first), run.target, 1);
        run.format = {pipeline.frameSize(), pipeline.sampleAspect(), pipeline.colour(), stereo::outputOf(first)};
        if (run.format.sampleAspect.num <= 0)
            run.format.sampleAspect = {1, 1};
    }
    {
        // Registers the Run and looks for an earlier stop under one lock. A stop() before this
        // point is caught by the test, and a later one finds m_run.
        const std::lock_guard lock(m_runMutex);
        m_run = &run;
        if (m_cancel)
            run.cancel();
    }
    // The first source opens and its first pictures decode while the encoders open: opening a source decodes a
    // picture or two to learn its streams, and opening x264 takes about as long.
    std::thread reading(&Run::read, &run, nullptr);
    std::thread painting(&Run::paint, &run);
    run.file = OutputFile::open(uri::pathOf(m_output), *plan, run.format, error, log);
    // Taken before the cancel below, which makes a source that is still opening fail too.
    const bool sourceFailed = run.failed();
    if (!sourceFailed)
        for (const QString& line : log)
            m_events.log(line);
    if (run.file && !m_cancel)
        run.write();
    // Without an open output nobody empties `painted`; both threads would wait on full queues and
    // the joins would never return.
    if (!run.file || run.failed() || m_cancel)
        run.cancel();
    reading.join();
    painting.join();
    // Both threads have ended, so run.failure can be read below without its lock.
    if (!run.file) {
        const std::lock_guard lock(m_runMutex);
        m_run = nullptr;
        // A source that couldn't be opened says so rather than the output that it never reached.
        return end(sourceFailed ? run.failure : error);
    }

    bool completed = false;
    // A range beyond the end of the sources gives no items and no error, and would otherwise leave
    // an empty output that counts as completed.
    if (!run.failed() && !m_stopped && run.file->seconds() <= 0)
        run.fail(Engine::tr("Nothing in the range could be converted."));
    if (!run.failed() && !m_stopped) {
        completed = run.file->finish(error);
        if (!completed)
            run.fail(error);
    }
    {
        const std::lock_guard lock(m_runMutex);
        m_run = nullptr;
    }
    QString failure;
    {
        const std::lock_guard lock(run.mutex);
        failure = run.failure;
    }
    end(failure, completed);
}

} // namespace convert
