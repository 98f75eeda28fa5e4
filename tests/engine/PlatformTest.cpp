/*
 * Tries a table of addresses on the headless platform's OpenURL: http and https addresses with a
 * host and no white space are opened and recorded, the others are refused with a log line.
 */
#include <gtest/gtest.h>

#include "backend/headless/HeadlessPlatform.h"
#include "engine/core/Log.h"

namespace {

TEST(Platform, OpensOnlyWebAddressesAndLogsTheRest) {
    struct Case {
        const char* address;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.org/drilltrain/privacy", true},
        {"HTTP://example.org", true},
        {"http://example.org/a?b=c&d=e", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.org", false},
        {"https://", false},
        {"https:///nohost", false},
        {"https://example.org/a b", false},       // a space would split the argument
        {"https://example.org/\n--flag", false},  // so would a line break
        {"-h", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // The log is shared between cases. Without clearing it, a refusal logged for an earlier
        // address would satisfy the check on this one.
        engine::Debug::Clear();
        backend::HeadlessPlatform platform;
        EXPECT_EQ(platform.OpenURL(c.address), c.opened) << c.address;
        EXPECT_EQ(platform.openedAddresses().size(), c.opened ? 1u : 0u) << c.address;
        if (c.opened) {
            EXPECT_EQ(platform.openedAddresses().front(), c.address);
        } else {
            EXPECT_TRUE(engine::Debug::Contains("Refused to open")) << c.address;
        }
    }
}

}  // namespace
