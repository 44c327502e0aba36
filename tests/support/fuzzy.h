/*
 * Compares doubles within an absolute tolerance and names both values and the tolerance on
 * failure.
 */
#pragma once
// One tolerance helper for all tests.
#include <cmath>
#include <gtest/gtest.h>

inline ::testing::AssertionResult fuzzyEqual(double actual, double expected, double delta)
{
    // The bound is inclusive, so a difference equal to delta passes and a delta of 0 demands exact
    // equality.
    if (std::fabs(actual - expected) <= delta)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " differs from " << expected << " by more than " << delta;
}
#define EXPECT_NEAR_TOL(a, e, d) EXPECT_TRUE(fuzzyEqual((a), (e), (d)))
