/*
 * Checks that the default analytics fields are added only while a career exists.
 */
#include "engagement/analytics/kivo_analytics.h"

#include "support/test_career.h"

#include <gtest/gtest.h>

namespace kivo {

TEST(KivoAnalytics, EventsDescribeTheCareerOnlyWhileThereIsOne) {
    AnalyticsFields fields;
    // Has to run before the TestCareer below is built, while there is no career to describe.
    KivoAnalytics::appendDefaultFields(fields);
    EXPECT_TRUE(fields.empty());

    const TestCareer career;
    KivoAnalytics::appendDefaultFields(fields);
    EXPECT_EQ(fields.size(), 14U);
    EXPECT_EQ(fields.at(1), AnalyticsFields::value_type("balance", 500'000));
    EXPECT_EQ(fields.at(3), AnalyticsFields::value_type("team", career.club().name));
}

} // namespace kivo
