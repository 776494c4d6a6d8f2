#include "engagement/analytics/kivo_analytics.h"

#include "support/test_career.h"

#include <gtest/gtest.h>

namespace kivo {

TEST(KivoAnalytics, EventsDescribeTheCareerOnlyWhileThereIsOne) {
    AnalyticsFields fields;
    KivoAnalytics::appendDefaultFields(fields);
    EXPECT_TRUE(fields.empty());

    const TestCareer career;
    KivoAnalytics::appendDefaultFields(fields);
    EXPECT_EQ(fields.size(), 14U);
    EXPECT_EQ(fields.at("balance"), AnalyticsValue(500'000));
    EXPECT_EQ(fields.at("team"), AnalyticsValue(career.club().name));
}

} // namespace kivo
