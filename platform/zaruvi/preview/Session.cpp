/*
 * Plays, steps and seeks one source on a thread of its own. Apart from the volume, the control
 * methods only leave wishes in m_commands under m_mutex and notify m_changed; run() takes them up
 * in turn, with the lock released while it decodes, draws or seeks. An item goes from the reader
 * into m_pending, waits there for its moment on the clock, and handle() then sends pictures to the
 * outbox and samples to the sound queue. Once started, that thread alone uses the reader, the
 * pipelines, the clock and the last frame, so these need no lock.
 */
#include "zaruvi/preview/Session.h"
#include "zaruvi/text/Translate.h"

#include "zaruvi/picture/ToImage.h"
#include "zaruvi/preview/SoundQueue.h"
#include "zaruvi/source/Choice.h"
#include "zaruvi/source/Reader.h"

#include <QThread>

#include <cmath>

namespace preview {

namespace {

/// Sound is queued this far ahead of its moment, so that the device never runs dry.
constexpr double SoundLead = 0.25;
/// However late pictures come, one is shown at least this often.
constexpr auto LongestWithoutPicture = std::chrono::milliseconds(250);

using text::Engine;

/// The trimmed range, as positions.
std::pair<double, double> rangeOf(const CIInput& input)
{
    const double start = std::max(0.0, input.trimStart);
    // A length below ShortestTrim means up to the end: a start of 10 in a source of 60 s gives 10
    // to 60. A start beyond the duration gives an empty range, not a negative one.
    const double length =
        input.trimLength >= CIInput::ShortestTrim ? input.trimLength : input.mediaInfo.duration - start;
    return {start, start + std::max(0.0, length)};
}

} // namespace

source::Request Session::requestFor(const CIInput& input, bool sound)
{
    source::Request request;
    if (source::hasVideo(input)) {
        request.videoStreamId = input.videoStreamId;
        request.subtitleStreamId = input.subtitleStreamId;
        // Pictures come as ticks of the source's own rate, cut to the range as the converter cuts them.
        const AVFileMediaInfo& info = input.mediaInfo;
        request.frameRate = info.frameRateNum > 0 && info.frameRateDen > 0
                                ? av_make_q(info.frameRateNum, info.frameRateDen)
                                : AVRational{25, 1};
    }
    // Without pictures the sound is what the clock follows, heard or not.
    if (source::hasSound(input) && (sound || !source::hasVideo(input))) {
        request.audioStreamId = input.audioStreamId;
        request.sampleRate = SoundQueue::SampleRate;
        request.channels = SoundQueue::Channels;
    }
    // Positions leave trimOffset out; it is added only where the reader is addressed, here and in
    // seekTo().
    request.start = std::max(0.0, input.trimOffset + rangeOf(input).first);
    request.length = source::lengthOf(input);
    // A seek decodes from the key frame before it as fast as it can; that is what the user waits for.
    request.threads = std::clamp(QThread::idealThreadCount() / 2, 1, 4);
    request.deinterlace = picture::Edits::of(input).effect.deinterlace != 0;
    return request;
}

std::unique_ptr<source::Reader> Session::openReader(const CIInput& input, bool sound, QString& error,
                                                    const std::atomic_bool* cancel)
{
    std::unique_ptr<source::Reader> reader =
        source::Reader::open(record::text(input.sourceUri), requestFor(input, sound), error, cancel);
    // A source that opens but has nothing to show counts as a failure, so callers need to check
    // only for null.
    if (reader && !reader->facts().video && !reader->facts().sound) {
        error = Engine::tr("It has neither pictures nor sound to show.");
        reader.reset();
    }
    return reader;
}

OpenedSource Session::open(const CIInput& input, bool sound, QString& error)
{
    // The reader is opened with the cancel flag that travels along in OpenedSource; the session
    // takes over both, so its destructor raises the same flag that the reader was given.
    OpenedSource opened;
    opened.reader = openReader(input, sound, error, opened.cancel.get());
    return opened;
}

Session::Session(const Setup& setup, OpenedSource opened, SoundQueue* sound, Mode mode, std::function<void()> wake)
    : m_setup(setup), m_outbox(std::move(wake)), m_sound(sound), m_cancel(std::move(opened.cancel)),
      m_volume(setup.volume), m_position(rangeOf(setup.input).first), m_reader(std::move(opened.reader)),
      m_edits(setup.edits), m_sourceView(setup.sourceView)
{
    m_commands.mode = mode;
    // Paused at the start still shows the first picture.
    if (mode == Mode::Paused)
        m_commands.steps = 1;
    // Started last, because run() reads the members and the first commands at once. Without a
    // reader in `opened`, prepare() opens one on that thread.
    m_thread = std::thread(&Session::run, this);
}

// The quit command ends the loop, the cancel flag reaches a reader that is still opening, and the
// notification ends a wait. The join comes before any member is destroyed, since the thread uses
// them to its end.
Session::~Session()
{
    {
        const std::lock_guard lock(m_mutex);
        m_commands.quit = true;
    }
    *m_cancel = true;
    m_changed.notify_all();
    m_thread.join();
}

void Session::play()
{
    const std::lock_guard lock(m_mutex);
    // Steps still outstanding are dropped, or run() would go on treating pictures as steps and
    // show them without waiting for the clock.
    if (m_commands.mode != Mode::Playing || m_commands.steps) {
        m_commands.mode = Mode::Playing;
        m_commands.steps = 0;
        m_commands.modeReported = false;
    }
    m_changed.notify_all();
}

void Session::pause()
{
    const std::lock_guard lock(m_mutex);
    if (m_commands.mode != Mode::Paused) {
        m_commands.mode = Mode::Paused;
        m_commands.modeReported = false;
    }
    m_changed.notify_all();
}

void Session::step()
{
    const std::lock_guard lock(m_mutex);
    if (m_commands.mode != Mode::Paused) {
        m_commands.mode = Mode::Paused;
        m_commands.modeReported = false;
    }
    ++m_commands.steps;
    m_changed.notify_all();
}

void Session::seek(double position, void* cookie, bool withCookie)
{
    const std::lock_guard lock(m_mutex);
    // A newer position replaces one not yet taken up, but the cookies gather: three quick seeks
    // can end in one jump and three SeekDone events, each with the last position.
    m_commands.seek = position;
    if (withCookie)
        m_commands.cookies.push_back(cookie);
    m_changed.notify_all();
}

void Session::snap()
{
    const std::lock_guard lock(m_mutex);
    m_commands.snap = true;
    m_changed.notify_all();
}

void Session::setEdits(const picture::Edits& edits)
{
    const std::lock_guard lock(m_mutex);
    m_commands.edits = edits;
    m_changed.notify_all();
}

void Session::setVolume(int volume)
{
    // Read by queueSound() for each sound frame, so a change is heard from the next frame queued;
    // samples already in the queue keep their gain.
    m_volume = volume;
}

void Session::setSourceView(QSize size)
{
    const std::lock_guard lock(m_mutex);
    m_commands.sourceView = size;
    m_changed.notify_all();
}

bool Session::prepare()
{
    const QString path = uri::pathOf(m_setup.input);
    if (!m_reader) {
        QString error;
        m_reader = openReader(m_setup.input, m_sound != nullptr, error, m_cancel.get());
        if (!m_reader) {
            // A cancelled opening ends silently, as the session is being destroyed; only a real
            // failure is logged and reported as stopped.
            if (!*m_cancel) {
                m_outbox.post(Event::log(Engine::tr("\"%1\" can't be previewed: %2").arg(path, error)));
                m_outbox.post(Event::stopped(true));
            }
            return false;
        }
    }
    flushLog();
    const source::Facts& facts = m_reader->facts();
    if (facts.frameRate.num > 0 && facts.frameRate.den > 0)
        m_frameInterval = 1 / av_q2d(facts.frameRate);
    m_base = rangeOf(m_setup.input).first;
    // Without pictures or a render view there is no pipeline; the code after this takes a null
    // m_pipeline as nothing to render, while sound and the source view can still work.
    if (facts.video && !m_setup.renderView.isEmpty()) {
        m_pipeline = std::make_unique<picture::Pipeline>(facts.picture(), m_edits,
                                                         picture::Target{m_setup.renderView, {}}, m_setup.threads);
        if (facts.subtitles) {
            m_subtitles = std::make_unique<picture::SubtitleRenderer>(
                facts.subtitleCanvas.isEmpty() ? facts.uprightSize() : facts.subtitleCanvas, m_setup.renderView);
        }
    }
    return true;
}

void Session::run()
{
    if (!prepare())
        return;
    std::unique_lock lock(m_mutex);
    for (;;) {
        Commands& commands = m_commands;
        if (commands.quit)
            return;
        // Edits are taken before a seek, so that the picture a seek brings is already made with
        // them. Each wish handled starts the loop again, which lets a quit that came meanwhile go
        // first.
        if (commands.edits || commands.sourceView) {
            const std::optional<picture::Edits> edits = std::exchange(commands.edits, {});
            if (const std::optional<QSize> size = std::exchange(commands.sourceView, {}))
                m_sourceView = *size;
            lock.unlock();
            if (edits)
                applyEdits(*edits);
            // Shown at once, also while playing: the next picture may be a while away.
            if (m_lastFrame)
                show(*m_lastFrame, m_lastPosition, m_lastRangeSeconds);
            lock.lock();
            continue;
        }
        if (commands.seek) {
            const double position = *std::exchange(commands.seek, {});
            const std::vector<void*> cookies = std::exchange(commands.cookies, {});
            // While paused nothing would be decoded after the jump, so one step is asked for to
            // show the picture at the new place.
            if (commands.mode == Mode::Paused)
                commands.steps = 1;
            lock.unlock();
            seekTo(position);
            for (void* cookie : cookies)
                m_outbox.post(Event::seekDone(position, cookie));
            lock.lock();
            continue;
        }
        if (!commands.modeReported) {
            commands.modeReported = true;
            const bool playing = commands.mode == Mode::Playing;
            // A paused start says so once its first picture is there.
            if (!(commands.mode == Mode::Paused && commands.steps && !m_lastFrame)) {
                // The clock starts afresh with the next item; otherwise the time spent paused
                // would count as lateness and pictures would be dropped on resuming.
                m_clockRunning = false;
                m_outbox.post(Event::of(playing ? Event::Started : Event::Paused));
            } else {
                commands.modeReported = false;
            }
        }
        // A snapshot asked for before the first picture stays waiting for it. Without a pipeline
        // there will be none, so the wish is cleared and makeSnapshot() returns without a picture.
        if (commands.snap && (m_lastFrame || !m_pipeline)) {
            commands.snap = false;
            lock.unlock();
            makeSnapshot();
            lock.lock();
            continue;
        }
        const bool stepping = commands.steps > 0;
        if (commands.mode != Mode::Playing && !stepping) {
            m_changed.wait(lock);
            continue;
        }
        lock.unlock();
        // An item read but not yet due stays here through waits, pauses and edits, so none is
        // lost; only a seek throws it away.
        if (!m_pending) {
            m_pending = std::make_unique<source::Item>(m_reader->next());
            flushLog();
        }
        if (m_pending->kind == source::Item::End) {
            if (!stepping) {
                finish();
                return;
            }
            // Stepping at the end keeps the session alive on its last picture. The end stays in
            // m_pending, so play() finishes straight away unless a seek comes first.
            lock.lock();
            commands.steps = 0;
            continue;
        }
        if (!stepping) {
            const Clock::time_point due = dueOf(*m_pending);
            lock.lock();
            if (Clock::now() < due) {
                // A command's notification cuts the wait short; the loop then looks at the
                // commands again and comes back to the same item if it is still wanted.
                m_changed.wait_until(lock, due);
                continue;
            }
            lock.unlock();
        }
        const std::unique_ptr<source::Item> item = std::move(m_pending);
        handle(*item, stepping);
        lock.lock();
    }
}

void Session::applyEdits(const picture::Edits& edits)
{
    m_edits = edits;
    if (m_reader)
        m_reader->setDeinterlace(edits.effect.deinterlace != 0);
    if (m_pipeline)
        m_pipeline->setEdits(edits);
    // It was built from the former edits; makeSnapshot() builds another when one is next needed.
    m_snapshotPipeline.reset();
}

void Session::seekTo(double position)
{
    // Past the end is the last picture, so that there is something to show.
    const auto [start, end] = rangeOf(m_setup.input);
    // With a range of 10 to 20 and 25 pictures a second, 25 becomes 19.96. The inner maximum keeps
    // the bounds in order for a range shorter than one picture, as std::clamp requires.
    position = std::clamp(position, start, std::max(start, end - m_frameInterval));
    m_pending.reset();
    m_clockRunning = false;
    if (!m_reader->seek(m_setup.input.trimOffset + position)) {
        flushLog();
        m_outbox.post(
            Event::log(Engine::tr("Can't go to %1 s in \"%2\".").arg(position).arg(uri::pathOf(m_setup.input))));
        return;
    }
    // The reader counts an item's seconds from the place sought, so the base moves with it. The
    // subtitles are kept in those same seconds and must be cleared, or old ones would show at
    // wrong moments.
    m_base = position;
    if (m_pipeline)
        m_pipeline->reset();
    if (m_subtitles)
        m_subtitles->clear();
    if (m_sound)
        m_sound->clear();
    reportPosition(position);
}

Session::Clock::time_point Session::dueOf(const source::Item& item)
{
    const Clock::time_point now = Clock::now();
    const bool video = m_reader->facts().video;
    // These items have nothing to wait for: a subtitle must be stored before its picture comes,
    // and unheard sound beside pictures is only passed over. They don't start the clock either.
    if (item.kind == source::Item::Subtitle || (item.kind == source::Item::Sound && video && !m_sound))
        return now;
    const double position = m_base + item.seconds;
    if (!m_clockRunning) {
        m_clockRunning = true;
        m_clockStart = now;
        m_clockPosition = position;
    }
    // With the clock started at position 10, a picture at 10.4 is due 0.4 s after the start, and
    // sound at 10.4 already after 0.15 s.
    double due = position - m_clockPosition;
    if (item.kind == source::Item::Sound && m_sound)
        due -= SoundLead;
    return m_clockStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(due));
}

void Session::handle(source::Item& item, bool stepping)
{
    const double position = m_base + item.seconds;
    switch (item.kind) {
    case source::Item::Video: {
        if (!item.frame)
            break;
        const Clock::time_point now = Clock::now();
        // With the clock started at 10 and 0.5 s gone by, a picture at 10.4 is 0.1 s late. At 25 a
        // second that is more than the interval of 0.04, so it is dropped, unless the last one
        // shown is 250 ms old.
        const double late =
            m_clockRunning ? std::chrono::duration<double>(now - m_clockStart).count() - (position - m_clockPosition)
                           : 0;
        const bool drop =
            !stepping && late > std::max(m_frameInterval, 0.02) && now - m_lastShown < LongestWithoutPicture;
        // Kept even when it is dropped, so that a snapshot or an edit works on the newest picture.
        m_lastFrame = std::move(item.frame);
        m_lastPosition = position;
        m_lastRangeSeconds = item.seconds;
        if (!drop) {
            show(*m_lastFrame, position, item.seconds);
            m_lastShown = Clock::now();
        }
        if (stepping)
            stepTaken();
        reportPosition(position);
        break;
    }
    case source::Item::Sound:
        // Stepping is silent: what it passes over would only play, stale, on resuming.
        if (item.frame && !stepping)
            queueSound(*item.frame);
        // In a source without pictures, a sound item takes their place: it completes a step and
        // moves the position.
        if (!m_reader->facts().video) {
            if (stepping)
                stepTaken();
            reportPosition(position);
        }
        break;
    case source::Item::Subtitle:
        if (m_subtitles && item.subtitle)
            m_subtitles->add(item.subtitle->value, item.seconds);
        break;
    case source::Item::End:
        break;
    }
}

// Takes m_mutex itself, so handle() must be called with the lock released. The count stops at zero
// because play() may have cleared it while the picture was being made.
void Session::stepTaken()
{
    const std::lock_guard lock(m_mutex);
    m_commands.steps = std::max(0, m_commands.steps - 1);
}

void Session::show(const AVFrame& frame, double position, double rangeSeconds)
{
    if (!m_sourceView.isEmpty()) {
        QImage original = picture::toImage(frame, m_sourceView, m_reader->facts().sampleAspect,
                                           m_reader->facts().rotation, m_reader->facts().mirrored);
        if (!original.isNull())
            m_outbox.post(Event::frame(Event::Original, position, std::move(original)));
    }
    if (!m_pipeline)
        return;
    QImage subtitle;
    if (m_subtitles) {
        // The placement comes first, since at() redraws its picture when the placement has
        // changed. Subtitles are looked up by the seconds since the base, not by the position.
        m_subtitles->follow(*m_pipeline);
        subtitle = m_subtitles->at(rangeSeconds);
    }
    if (const av::FramePtr made = m_pipeline->process(frame, subtitle))
        postMade(Event::Render, position, *made);
}

void Session::makeSnapshot()
{
    if (!m_lastFrame || !m_pipeline || m_setup.engineSize.isEmpty())
        return;
    if (!m_snapshotPipeline) {
        // The watermark's rectangle is in the render size; the snapshot has the engine size.
        picture::Edits edits = m_edits;
        // From a render width of 1280 to an engine width of 1920 the factor is 1.5, so a left edge
        // of 100 becomes 150. The maximum avoids a division by zero.
        const double x = double(m_setup.engineSize.width()) / std::max(1, m_setup.renderView.width());
        const double y = double(m_setup.engineSize.height()) / std::max(1, m_setup.renderView.height());
        edits.waterMark.left = int(std::lround(edits.waterMark.left * x));
        edits.waterMark.width = int(std::lround(edits.waterMark.width * x));
        edits.waterMark.top = int(std::lround(edits.waterMark.top * y));
        edits.waterMark.height = int(std::lround(edits.waterMark.height * y));
        const source::Facts& facts = m_reader->facts();
        m_snapshotPipeline = std::make_unique<picture::Pipeline>(
            facts.picture(), edits, picture::Target{m_setup.engineSize, {}}, m_setup.threads);
    }
    if (const av::FramePtr made = m_snapshotPipeline->process(*m_lastFrame))
        postMade(Event::Picture, m_lastPosition, *made);
}

void Session::postMade(Event::Kind kind, double position, AVFrame& made)
{
    // A made frame is handed over pixel for pixel; the viewer knows how its eyes are packed.
    made.sample_aspect_ratio = {0, 1};
    QImage picture = picture::toImage(made, QSize(made.width, made.height), {1, 1});
    if (!picture.isNull())
        m_outbox.post(Event::frame(kind, position, std::move(picture)));
}

void Session::queueSound(const AVFrame& frame)
{
    if (!m_sound || frame.nb_samples <= 0)
        return;
    const double gain = std::max(0, int(m_volume)) / double(CIEffect::UnityVolume);
    const int channels = std::min(frame.ch_layout.nb_channels, SoundQueue::Channels);
    std::vector<float> samples(std::size_t(frame.nb_samples) * SoundQueue::Channels, 0.0f);
    for (int c = 0; c < SoundQueue::Channels; ++c) {
        // Planar samples are interleaved. A frame with fewer channels than the queue repeats its
        // last one, so mono is heard on every channel; surplus channels are left out. The clamp is
        // needed because a gain above 1 can pass full scale.
        const auto* plane = reinterpret_cast<const float*>(frame.extended_data[std::min(c, channels - 1)]);
        for (int i = 0; i < frame.nb_samples; ++i)
            samples[std::size_t(i) * SoundQueue::Channels + c] = float(std::clamp(plane[i] * gain, -1.0, 1.0));
    }
    m_sound->push(samples.data(), qsizetype(samples.size()));
}

void Session::reportPosition(double position)
{
    m_position = position;
    const int second = int(position);
    // m_position follows every item, but an event goes out only when the whole second changes:
    // 12.04 and 12.08 give a single Progress of 12.
    if (second != m_reportedSecond) {
        m_reportedSecond = second;
        m_outbox.post(Event::of(Event::Progress, second));
    }
}

void Session::flushLog()
{
    for (const QString& line : m_reader->takeLog())
        m_outbox.post(Event::log(line));
}

void Session::finish()
{
    // The reader's last lines go out before Stopped, so that the receiver has the reason when it
    // learns of the end.
    flushLog();
    const bool failed = m_reader->failed();
    if (failed)
        m_outbox.post(Event::log(Engine::tr("\"%1\" can't be previewed.").arg(uri::pathOf(m_setup.input))));
    m_outbox.post(Event::stopped(failed));
}

} // namespace preview
