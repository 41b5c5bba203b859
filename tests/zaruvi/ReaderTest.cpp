/*
 * Reads ranges of one 4-second clip through source::Reader and checks how many pictures come and
 * when the first one shows. pictureTimes opens the reader, seeks if asked to, and pulls items
 * until End, keeping only the video ones.
 */
#include "Engine.h"

#include "zaruvi/source/Reader.h"

#include "support/Support.h"

namespace {

/// The times of the pictures that a range of the source delivers, at their own times, after an optional seek.
std::vector<double> pictureTimes(const CIInput& input, double start, double length, double seekTo = -1)
{
    source::Request request;
    request.videoStreamId = input.videoStreamId;
    request.start = start;
    request.length = length;
    QString error;
    const std::unique_ptr<source::Reader> reader = source::Reader::open(record::text(input.sourceUri), request, error);
    EXPECT_TRUE(reader) << error.toStdString();
    if (!reader)
        return {};
    if (seekTo >= 0) {
        EXPECT_TRUE(reader->seek(seekTo));
    }
    std::vector<double> times;
    for (source::Item item = reader->next(); item.kind != source::Item::End; item = reader->next()) {
        if (item.kind == source::Item::Video)
            times.push_back(item.seconds);
    }
    // The loop leaves at End whatever led to it, so a failure has to be asked for separately.
    EXPECT_FALSE(reader->failed());
    return times;
}

} // namespace

TEST(Reader, PicturesAtTheirOwnTimesStopWhereTheRangeEnds)
{
    const CIInput input = test::loadedInput(test::makeFlashAndBeep("clip.mp4", 4, 1));
    struct Case {
        double start, length, seekTo;
        size_t pictures;
    };
    // At 25 pictures a second, 1.5 + 1.0 gives 25. Seeking to 2.5 in the range from 1.0 to 3.0
    // leaves half a second, 12.5 pictures, so 13 within the tolerance of one. A length of -1 reads
    // to the end: 4 × 25 = 100.
    for (const Case& c :
         {Case{1.5, 1.0, -1, 25}, Case{0, 2.0, -1, 50}, Case{1.0, 2.0, 2.5, 13}, Case{0, -1, -1, 100}}) {
        SCOPED_TRACE(testing::Message() << c.start << " + " << c.length << " seek " << c.seekTo);
        const std::vector<double> times = pictureTimes(input, c.start, c.length, c.seekTo);
        EXPECT_NEAR(double(times.size()), double(c.pictures), 1);
        ASSERT_FALSE(times.empty());
        // Times count from the start of the range, or from the seek target, not from the start of
        // the source.
        EXPECT_NEAR(times.front(), 0, 0.05);
    }
}
