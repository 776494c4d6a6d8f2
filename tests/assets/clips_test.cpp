/*
 * Reads each bundled music loop and sound effect as raw samples and checks how loud it is and how
 * it starts and ends.
 */
#include <QDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kivo {
namespace {

// The clips are 16-bit mono, with nothing but samples after the plain header.
std::vector<int> samplesOf(const QFileInfo& clip) {
    constexpr qsizetype HEADER_SIZE = 44;
    QFile file(clip.filePath());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    std::vector<int> samples;
    // Asking for a second byte leaves out an odd one at the end, and a file no longer than its
    // header gives no samples at all.
    for (qsizetype at = HEADER_SIZE; at + 1 < bytes.size(); at += 2) {
        samples.push_back(qFromLittleEndian<qint16>(bytes.constData() + at));
    }
    return samples;
}

TEST(Clips, AreAudibleAndNeitherClipNorClick) {
    const QFileInfoList loops = QDir(":/assets/sound/music").entryInfoList(QDir::Files);
    const QFileInfoList effects = QDir(":/assets/sound/effects").entryInfoList(QDir::Files);
    ASSERT_FALSE(loops.isEmpty() || effects.isEmpty());

    for (const QFileInfo& clip : loops + effects) {
        SCOPED_TRACE(clip.fileName().toStdString());
        const std::vector<int> samples = samplesOf(clip);
        // Stops the test here, because the calls to front and back and the walk over the last 200
        // samples need that many.
        ASSERT_GT(samples.size(), 500U);

        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The samples are held as int, so even the lowest 16-bit value, -32768, can be negated.
        const int peak = std::max(-lowest, highest);
        EXPECT_GT(peak, 3'000);
        EXPECT_LT(peak, 31'000);

        if (loops.contains(clip)) {
            // The step back to the start must be no greater than those that lead up to it.
            int greatestStep = 0;
            for (auto sample = samples.end() - 200; sample != samples.end(); ++sample) {
                greatestStep = std::max(greatestStep, std::abs(*sample - *(sample - 1)));
            }
            EXPECT_LE(std::abs(samples.front() - samples.back()), greatestStep);
        } else {
            // An effect has to begin and end at silence, since a jump from or to zero is heard as
            // a click.
            EXPECT_EQ(samples.front(), 0);
            EXPECT_EQ(samples.back(), 0);
        }
    }
}

} // namespace
} // namespace kivo
