/*
 * Checks, over a table of floats, that ShortestFloatText gives the expected text and that strtof
 * turns this text back into the very same float.
 */
#include "engine/core/NumberText.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(NumberText, TheShorterOfThePlainAndTheExponentFormThatReadsBack) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.0f, "0"},      {0.01f, "0.01"},   {0.1f, "0.1"},           {2.5f, "2.5"},
        {-1.0f, "-1"},    {3600.0f, "3600"}, {-3600.0f, "-3600"},     {10000.0f, "10000"},
        {1e-7f, "1e-07"}, {1e20f, "1e+20"},  {123456.7f, "123456.7"},
    };
    for (const auto& c : cases) {
        const std::string text = engine::ShortestFloatText(c.value);
        EXPECT_EQ(text, c.text) << c.value;
        // Equality is exact: a text with one digit too few would read back as a neighbouring
        // float.
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), c.value) << text;
    }
}

}  // namespace
